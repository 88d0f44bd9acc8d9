/*
 * Mirrors the simulated board in render records. `sync` matches records to simulated bubbles by
 * id, refreshes, retires and creates them, and passes on the tick's events; `update` moves paths
 * and animations along between syncs, and `render` turns the visible records into quads.
 * `_bubbles`, in drawing order, and `_bubbleMap`, by id, point to the same records, which the
 * factory creates and destroys, so the two must change together. A record whose bubble has left
 * the simulation lives on until its animations have ended.
 */
#include "controls/sim/SimControl.h"

#include "app/Config.h"
#include "controls/sim/AbilitySpinner.h"
#include "controls/sim/Aimer.h"
#include "controls/sim/BoardSounds.h"
#include "controls/sim/BubbleFactory.h"
#include "controls/sim/BubbleQuadCollection.h"
#include "controls/sim/Dropper.h"
#include "controls/sim/IdleJiggler.h"
#include "controls/sim/Popper.h"
#include "controls/sim/ShiftLayer.h"
#include "controls/sim/SimControlFeel.h"
#include "controls/sim/particles/ParticleManager.h"
#include "models/Models.h"
#include "simulation/Sim.h"

#include <algorithm>
#include <cmath>

namespace controls::sim {

namespace {

/// Above ordinary bubbles come the falling ones, and above those the ones entering the cannon and the popping ones.
constexpr int BAND_SIZE = 1000;
// Bands are multiples of `BAND_SIZE`, so a remainder recovers the order within the band: 2007
// gives 7. That order has to stay between 0 and 999, or it would wrap.
constexpr int BAND_ORDINARY = 1000;
constexpr int BAND_DROPPED = 2000;
constexpr int BAND_TOP = 3000;
constexpr double SPINNER_Y = 270;

int bandOf(const simulation::Bubble& bubble) {
    using B = simulation::Bubble;
    if (bubble.stateIs(B::STATE_LOADING) || bubble.stateIs(B::STATE_POPPED)) {
        return BAND_TOP;
    }
    return bubble.stateIs(B::STATE_DROPPED) ? BAND_DROPPED : BAND_ORDINARY;
}

} // namespace

// The factory, the quads and the sounds read `_feel` while they are built, so it must stay
// declared before them in the class: members are initialised in declaration order.
SimControl::SimControl(const SimControlOptions& options)
    : _options(options),
      _feel(std::make_unique<SimControlFeel>(SimControlFeel::fromConfig())),
      _animationPool(std::make_unique<BubbleAnimationPool>()),
      _factory(std::make_unique<BubbleFactory>(_feel->bubbles)),
      _quads(std::make_unique<BubbleQuadCollection>(_feel->bubbles.radius)),
      _sounds(std::make_unique<BoardSounds>(_feel->boardWidth)) {
    const simulation::SimConfig& config = models::Models::simConfig();
    setForcedSize(config.width(), config.height);

    _shiftLayer = add<ShiftLayer>();
    _bubbleBatch = _shiftLayer->add<scene::QuadBatch>();
    _cannonLayer = add<display::Sprite>();
    // Hidden, the layer still serves as a position: bubbles held by the cannon are drawn in the
    // shared batch and take their offset from it.
    _cannonLayer->setVisible(false);
    _particleShiftLayer = add<ShiftLayer>();
    if (_options.showSpinner) {
        _abilitySpinner = add<AbilitySpinner>();
        _abilitySpinner->setPosition(width() / 2, SPINNER_Y);
    }
    _particleNoShiftLayer = add<display::Sprite>();
    if (_options.showAimLine) {
        _aimer = add<Aimer>(*this);
        _aimer->setAlpha(_options.aimLineAlpha);
    }
}

// Defined here because the header only forward-declares the types held by `unique_ptr`, and
// deleting them needs the full definitions.
SimControl::~SimControl() = default;

void SimControl::onLoaderInitialized() {
    if (_options.playSounds) {
        _sounds->request(*this, _options);
    }
}

// The switches for the helpers are read at this point, so turning one on later creates nothing.
// The particle manager comes before the popper, which keeps a plain pointer to it.
void SimControl::onLoadComplete() {
    _quads->setTexturePage(_texturePage);
    if (_options.enableParticles) {
        _particles = std::make_unique<particles::ParticleManager>(*_particleShiftLayer, *_particleNoShiftLayer,
                                                                  _options.smallTextures, _options.lowQuality);
        if (_texturePage) {
            _particles->setTexturePage(*_texturePage);
        }
    }
    if (_options.animatePopping) {
        _popper = std::make_unique<Popper>(_sounds.get(), _particles.get());
    }
    if (_options.animateDropping) {
        // The walls are set in by one radius since they limit the bubble's centre: radius 10 on a
        // width of 200 gives 10 to 190.
        _dropper = std::make_unique<Dropper>(_feel->bubbles.radius, _feel->boardWidth - _feel->bubbles.radius);
    }
    if (_options.animateIdle) {
        _idleJiggler = std::make_unique<IdleJiggler>(_bubbles);
    }
}

void SimControl::setTexturePage(std::shared_ptr<scene::TextureAtlas> texturePage) {
    _texturePage = std::move(texturePage);
    _quads->setTexturePage(_texturePage);
    // An empty page still reaches the quads above, but the particles, pictures and fire target
    // keep what they have.
    if (!_texturePage) {
        return;
    }
    if (_particles) {
        _particles->setTexturePage(*_texturePage);
    }
    // Records created before a page was there got no picture from `setPicture`, so they are all
    // gone through now.
    for (Bubble* bubble : _bubbles) {
        setPicture(*bubble);
    }
    if (_options.showFireQueued) {
        if (scene::TexturePtr target = _texturePage->getTexture("aim_target")) {
            if (_fireTarget) {
                _fireTarget->setTexture(std::move(target));
                _fireTarget->fitToTexture();
            } else {
                _fireTarget = add<display::Image>(std::move(target));
                _fireTarget->setVisible(false);
            }
            _fireTarget->centrePivot();
        }
    }
    if (_options.showSpinner && _abilitySpinner) {
        _abilitySpinner->setTexturePage(_texturePage);
    }
}

void SimControl::setPicture(Bubble& bubble) {
    if (_texturePage) {
        bubble.setTexturePage(_options.smallTextures);
    }
}

void SimControl::reset(const simulation::Sim& sim) {
    // Unlike `freeBubbles`, this does not wait for animations. The list, the map and
    // `_firingBubble` must be emptied with the records, before `sync` reads them.
    for (Bubble* bubble : _bubbles) {
        _factory->destroy(*bubble);
    }
    _bubbles.clear();
    _bubbleMap.clear();
    _firingBubble = nullptr;
    _forwardTime = 0;
    sync(sim);
}

void SimControl::sync(const simulation::Sim& sim) {
    // Once a tick has run, a vertical offset of the cannon layer is undone, and x with it; a
    // purely horizontal offset stays.
    if (sim.currentTick() > 0 && _cannonLayer->y() != 0) {
        _cannonLayer->setPosition(0, 0);
    }
    _simId = sim.id();
    _popDelay = 0;
    const simulation::SimConfig& config = sim.config();
    _tickLength = config.deltaTime();
    _bubbleRadius = config.bubbleRadius;
    _shotOrigin = config.shotOrigin;
    _forwardTime = 0;
    // Found anew on each sync: `refresh` sets it only while a bubble is in the fire state.
    _firingBubble = nullptr;

    // The board's list is in creation order, and so ascending by id.
    const simulation::BubbleList simBubbles = sim.bubbles();
    const auto findSimBubble = [&simBubbles](int id) -> const simulation::Bubble* {
        // The search stops at the first id not below the wanted one, so the id must be compared
        // again: looking for 6 among 3, 5 and 9 lands on 9 and gives null.
        const auto found = std::lower_bound(simBubbles.begin(), simBubbles.end(), id,
                                            [](const simulation::Bubble* b, int wanted) { return b->id < wanted; });
        return found != simBubbles.end() && (*found)->id == id ? *found : nullptr;
    };
    for (Bubble* bubble : _bubbles) {
        if (const simulation::Bubble* simBubble = findSimBubble(bubble->id)) {
            refresh(*bubble, *simBubble);
            // `refresh` has just overwritten the position that running animations ride on.
            bubble->animationContainer().resync();
        } else {
            // Only marked, since a pop or fall may still be running; `freeBubbles` takes the
            // record once `canFree` agrees.
            bubble->deleted = true;
            bubble->path = nullptr;
        }
    }
    freeBubbles();

    for (const simulation::Bubble* simBubble : simBubbles) {
        // Records that survived were refreshed in the loop above, so only ids new to the map get
        // one here.
        if (_bubbleMap.contains(simBubble->id)) {
            continue;
        }
        Bubble& bubble = _factory->create(simBubble->id, *simBubble->type, *_animationPool);
        setPicture(bubble);
        _bubbles.push_back(&bubble);
        _bubbleMap.emplace(bubble.id, &bubble);
        refresh(bubble, *simBubble);
        _sortNeeded = true;
    }

    handleEvents(sim);

    if (_options.showAimLine && _aimer) {
        _aimer->sync(sim);
    }
    // One sort serves all new records and band changes of this sync, collected in `_sortNeeded`.
    if (_sortNeeded) {
        sortBubbles();
    }
}

void SimControl::refresh(Bubble& bubble, const simulation::Bubble& simBubble) {
    using B = simulation::Bubble;
    bubble.setX(simBubble.pos.x);
    bubble.setY(simBubble.pos.y);
    bubble.inPlay = simBubble.inPlay;
    if (bubble.type != simBubble.type) {
        // A type that changed without an event of its own, as the debug menu's, is still drawn as it is.
        bubble.type = simBubble.type;
        bubble.zOrder = simBubble.type->zOrder;
        setPicture(bubble);
    }
    // A record on its way out keeps no hold on the board's paths, which are reused for later motions.
    bubble.path = bubble.deleted ? nullptr : simBubble.path;

    switch (simBubble.state()) {
    case B::STATE_NEW:
    case B::STATE_NEXT:
    case B::STATE_LOADED:
    case B::STATE_LOADING:
    case B::STATE_UNLOADING:
        bubble.lockedToCannon = true;
        break;
    case B::STATE_FIRE:
        bubble.lockedToCannon = true;
        _firingBubble = &bubble;
        break;
    // Leaves the lock as it was, whether the bubble was held by the cannon or free.
    case B::STATE_TELEPORTED:
        break;
    default:
        bubble.lockedToCannon = false;
        break;
    }

    // Swaps the band and keeps the order inside it: a bubble at 1007 that gets dropped becomes 7 +
    // 2000 = 2007. Sorting is asked for only when the value really changes.
    const int zOrder = bubble.zOrder % BAND_SIZE + bandOf(simBubble);
    if (zOrder != bubble.zOrder) {
        bubble.zOrder = zOrder;
        _sortNeeded = true;
    }
}

void SimControl::sortBubbles() {
    // Stable, so overlapping bubbles of equal order do not swap places from one sort to the next.
    std::stable_sort(_bubbles.begin(), _bubbles.end(),
                     [](const Bubble* a, const Bubble* b) { return a->zOrder < b->zOrder; });
    _sortNeeded = false;
}

bool SimControl::canFree(const Bubble& bubble) const {
    if (!bubble.deleted || bubble.animating()) {
        return false;
    }
    // A bubble that was shifted off is kept until the layer's slide ends; otherwise it would
    // vanish in the middle of the glide.
    return !(bubble.shiftedOff && _shiftLayer->animationContainer.animating());
}

void SimControl::freeBubbles() {
    // The partition keeps the survivors in drawing order, so no new sort is needed, and leaves the
    // pointers to be freed intact at the end, which `std::remove_if` does not promise.
    const auto kept = std::stable_partition(_bubbles.begin(), _bubbles.end(),
                                            [this](const Bubble* bubble) { return !canFree(*bubble); });
    for (auto it = kept; it != _bubbles.end(); ++it) {
        Bubble& bubble = **it;
        if (&bubble == _firingBubble) {
            _firingBubble = nullptr;
        }
        // The id is read from the record, so the map entry goes before the record is destroyed.
        _bubbleMap.erase(bubble.id);
        _factory->destroy(bubble);
    }
    _bubbles.erase(kept, _bubbles.end());
}

void SimControl::update(double delta) {
    if (_paused) {
        return;
    }
    // Capped at one tick: with a tick of 0.02 and two frames of 0.016 it reads 0.016, then 0.02,
    // so a late `sync` makes bubbles wait instead of overshoot.
    _forwardTime = std::min(_forwardTime + delta, _tickLength);

    for (std::size_t i = 0; i < _bubbles.size(); ++i) {
        Bubble& bubble = *_bubbles[i];
        if (bubble.path && _options.interpolatePaths) {
            simulation::SimVector ahead;
            // Takes the whole time since the last `sync`, not this frame's share, so the place is
            // worked out afresh and no error builds up.
            bubble.path->peekAhead(ahead, _forwardTime);
            bubble.setX(ahead.x);
            bubble.setY(ahead.y);
            bubble.animationContainer().resync();
        }
        if (bubble.image.nameCount() > 1) {
            bubble.image.update(delta);
        }
        if (_options.compressOnBounce && &bubble == _firingBubble && bubble.type->compressable) {
            squashAtWall(bubble);
        }
        bubble.animationContainer().update(delta);
    }

    updateTrail(delta);
    _shiftLayer->animationContainer.update(delta);
    _particleShiftLayer->animationContainer.update(delta);
    if (_options.showAimLine && _aimer) {
        _aimer->update(delta);
    }
    if (_idleJiggler) {
        _idleJiggler->update(delta);
    }
    if (_particles) {
        _particles->update(delta);
    }
    // Comes after the particles' update, so a burst started here gets its first step in the next
    // frame.
    if (_popper) {
        _popper->update(delta);
    }
    // Left to the end because the loop above walks `_bubbles`, and animations that ended in this
    // frame may have made more records ready to go.
    freeBubbles();
}

void SimControl::squashAtWall(Bubble& bubble) const {
    const double r = _bubbleRadius;
    const double boardWidth = _feel->boardWidth;
    const double x = bubble.x();
    double f = 1;
    double side = 0;
    // `f` is the share of the radius that still fits between centre and wall: with radius 10 and x
    // at 8 it is 0.8.
    if (x < r) {
        f = x / r;
        side = -1;
    } else if (boardWidth - x < r) {
        f = (boardWidth - x) / r;
        side = 1;
    }
    // Away from the walls the scale is put back, or the last squash would stick.
    if (f == 1) {
        bubble.setScaleX(1);
        return;
    }
    // The edge on the wall's side stays on the wall while the bubble flattens against it.
    const double s = std::min((1 - f) * _feel->exaggeration, f);
    bubble.setX(x + side * s * r);
    bubble.setScaleX(f - s);
}

void SimControl::updateTrail(double delta) {
    if (!_firingBubble || _firingBubble->type->trail.empty()) {
        return;
    }
    _trailCountdown -= delta;
    // At most one burst a frame, however far the countdown has run below zero.
    if (_trailCountdown < 0 && _particles) {
        _particles->doBubbleTrail(_firingBubble->x(), _firingBubble->y(), _firingBubble->type->trail);
    }
    // Missed bursts are dropped rather than caught up. A non-positive interval would never catch up at all.
    if (_feel->trailInterval <= 0) {
        _trailCountdown = 0;
        return;
    }
    // With an interval of 0.05, a countdown of -0.12 climbs in three steps to 0.03, which keeps
    // the rhythm despite the long frame.
    while (_trailCountdown < 0) {
        _trailCountdown += _feel->trailInterval;
    }
}

void SimControl::render(scene::Painter& painter) {
    // The batch has to be refilled before the base class draws the children, as it is one of them.
    prepareQuadBatch();
    LoadableSprite::render(painter);
}

void SimControl::prepareQuadBatch(double parentAlpha) {
    _bubbleBatch->clear();
    const scene::Smoothing smoothing =
        _options.textureSmoothing == "none" ? scene::Smoothing::None : scene::Smoothing::Bilinear;
    // The batch lies inside the shift layer and moves with it, so that layer's offset is taken out
    // for held bubbles: with the cannon layer at y 4 and the shift layer at -30, the offset is 34
    // and the bubble ends up at 4.
    const scene::Point cannonOffset{_cannonLayer->x() - _shiftLayer->x(), _cannonLayer->y() - _shiftLayer->y()};
    for (const Bubble* bubble : _bubbles) {
        if (!bubble->visible || !bubble->hasImage) {
            continue;
        }
        const BubbleQuad* quad = _quads->createQuad(bubble->image.imageName());
        // A picture without a quad is left out of this frame and looked up again in the next.
        if (!quad) {
            continue;
        }
        scene::Matrix matrix = bubble->transformationMatrix();
        if (bubble->lockedToCannon) {
            matrix.tx += cannonOffset.x;
            matrix.ty += cannonOffset.y;
        }
        _bubbleBatch->add(quad->shape(), quad->texture(), matrix, parentAlpha * bubble->alpha(), smoothing);
    }
}

void SimControl::setBubbleVisible(int id, bool visible) {
    if (Bubble* bubble = findBubble(id)) {
        bubble->visible = visible;
    }
}

Bubble* SimControl::findBubble(int id) const {
    const auto found = _bubbleMap.find(id);
    return found == _bubbleMap.end() ? nullptr : found->second;
}

void SimControl::getShiftLayerPos(simulation::SimVector& out) const {
    out.x = _shiftLayer->x();
    out.y = _shiftLayer->y();
}

bool SimControl::mouseInSimArea() const {
    // The right and bottom edges are outside: on a width of 200, x 199.9 counts and 200 does not.
    return _mousePos.x >= 0 && _mousePos.x < width() && _mousePos.y >= 0 && _mousePos.y < height();
}

void SimControl::setAimLineVisible(bool show) {
    if (_aimer) {
        _aimer->setVisible(show);
    }
}

double SimControl::getAimAngle(simulation::SimVector localPoint) const {
    // The arguments are swapped and y is negated since y grows downward: a point 10 to the right
    // and 10 above the origin gives atan2(10, 10), an eighth of a turn.
    return std::atan2(localPoint.x - _shotOrigin.x, -(localPoint.y - _shotOrigin.y));
}

void SimControl::dispose() {
    // Plain pointers to the records are dropped before the factory that made them is disposed. The
    // base class comes last, after the helpers that work on its child layers.
    _firingBubble = nullptr;
    _bubbles.clear();
    _bubbleMap.clear();
    _factory->dispose();
    _quads->dispose();
    if (_particles) {
        _particles->dispose();
    }
    if (_popper) {
        _popper->dispose();
    }
    if (_dropper) {
        _dropper->dispose();
    }
    if (_idleJiggler) {
        _idleJiggler->dispose();
    }
    _sounds->clear();
    LoadableSprite::dispose();
}

} // namespace controls::sim
