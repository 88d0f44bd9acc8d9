// The board view's reactions to the game events of one tick.

#include "controls/sim/AbilitySpinner.h"
#include "controls/sim/BoardSounds.h"
#include "controls/sim/Dropper.h"
#include "controls/sim/Popper.h"
#include "controls/sim/ShiftLayer.h"
#include "controls/sim/SimControl.h"
#include "controls/sim/SimControlFeel.h"
#include "controls/sim/particles/ParticleManager.h"
#include "simulation/Sim.h"

#include <algorithm>

namespace controls::sim {

namespace {

constexpr int NEIGHBOUR_SLOTS = 6;
/// Seconds over which a shot flattened against a wall rounds out again once it lands.
constexpr double UNSQUASH_TIME = 0.1;
/// Seconds of a scale that only shows or hides a bubble once its delay is over.
constexpr double SWITCH_TIME = 0.01;

template <class Kind>
bool isKind(const simulation::GameEvent& event) {
    return std::holds_alternative<Kind>(event);
}

// Takes a record out of the simulation's hands: with no path it has no flight left to follow. The
// caller sets popped, dropped or shiftedOff to say why; a bubble teleported out gets none of them.
void markDeleted(Bubble& bubble) {
    bubble.deleted = true;
    bubble.path = nullptr;
}

} // namespace

// Gives null both for a null simulation bubble and when findBubble yields none, so the handlers
// test the result before touching a record.
Bubble* SimControl::recordOf(const simulation::Bubble* simBubble) const {
    return simBubble ? findBubble(simBubble->id) : nullptr;
}

// Each event is handled in exactly one of three passes, so a list of popped, line explosion,
// shifted runs as shifted, line explosion, popped. The two flags start true on each call, which
// limits explosion sounds to one event of each kind per tick.
void SimControl::handleEvents(const simulation::Sim& sim) {
    const std::vector<simulation::GameEvent>& events = sim.gameEvents();
    bool firstExplosion = true;
    bool firstLineExplosion = true;
    // Slides first, so that everything else starts from the board's new place; then row blasts, whose centre the
    // tick's pops need.
    for (const simulation::GameEvent& event : events) {
        if (isKind<simulation::ShiftedEvent>(event)) {
            handle(sim, event, firstExplosion, firstLineExplosion);
        }
    }
    for (const simulation::GameEvent& event : events) {
        if (isKind<simulation::LineExplosionEvent>(event)) {
            handle(sim, event, firstExplosion, firstLineExplosion);
        }
    }
    for (const simulation::GameEvent& event : events) {
        if (!isKind<simulation::ShiftedEvent>(event) && !isKind<simulation::LineExplosionEvent>(event)) {
            handle(sim, event, firstExplosion, firstLineExplosion);
        }
    }
}

// Sends the event to the handler of the one kind it holds; a kind without a branch here is
// ignored. The exchanges pass the flag's old value and clear it at once, so the first event of
// that kind receives true and later ones false.
void SimControl::handle(const simulation::Sim& sim, const simulation::GameEvent& event, bool& firstExplosion,
                        bool& firstLineExplosion) {
    using namespace simulation;
    if (const auto* shifted = std::get_if<ShiftedEvent>(&event)) {
        onShifted(*shifted);
    } else if (const auto* line = std::get_if<LineExplosionEvent>(&event)) {
        onLineExplosion(*line, std::exchange(firstLineExplosion, false));
    } else if (const auto* collision = std::get_if<CollisionEvent>(&event)) {
        onCollision(sim, *collision);
    } else if (const auto* popped = std::get_if<PoppedEvent>(&event)) {
        onPopped(*popped);
    } else if (const auto* dropped = std::get_if<DroppedEvent>(&event)) {
        onDropped(*dropped);
    } else if (const auto* fired = std::get_if<FiredEvent>(&event)) {
        onFired(*fired);
    } else if (const auto* reloaded = std::get_if<ReloadedEvent>(&event)) {
        onReloaded(*reloaded);
    } else if (const auto* queued = std::get_if<FireQueuedEvent>(&event)) {
        onFireQueued(sim, *queued);
    } else if (const auto* changed = std::get_if<TypeChangedEvent>(&event)) {
        onTypeChanged(*changed);
    } else if (const auto* explosion = std::get_if<ExplosionEvent>(&event)) {
        onExplosion(*explosion, std::exchange(firstExplosion, false));
    } else if (const auto* ability = std::get_if<AbilityTriggeredEvent>(&event)) {
        onAbilityTriggered(sim, *ability);
    } else if (const auto* in = std::get_if<TeleportedInEvent>(&event)) {
        onTeleportedIn(*in);
    } else if (const auto* out = std::get_if<TeleportedOutEvent>(&event)) {
        onTeleportedOut(*out);
    }
}

void SimControl::onShifted(const simulation::ShiftedEvent& event) {
    const double d = event.getShiftDistance();
    for (const simulation::Bubble* simBubble : event.bubbles) {
        if (Bubble* bubble = recordOf(simBubble)) {
            markDeleted(*bubble);
            bubble->shiftedOff = true;
        }
    }
    if (!_options.animateShifting) {
        return;
    }
    // What is already on its way out stays where it is on the screen while the layer jumps.
    for (Bubble* bubble : _bubbles) {
        // These records were popped or dropped by earlier events, since shifts are handled before
        // this tick's pops and drops.
        if (bubble->popped || bubble->dropped) {
            bubble->setY(bubble->y() + d);
        }
    }
    if (_options.animatePopping && _particles) {
        _particles->shiftParticles(d);
    }
    const double v = _feel->shiftSpeed;
    const double s = event.rowsChanged < 0 ? -1 : 1;
    for (ShiftLayer* layer : {_shiftLayer.get(), _particleShiftLayer.get()}) {
        if (layer->moving()) {
            // A slide still running ends where it would have come to rest.
            layer->animationContainer.update(2 * layer->moveAnim.maxTime);
        }
        layer->moveAnim.velocity = {0, v * s};
        layer->moveAnim.accel = {};
        // The layer starts d back from its new place and covers exactly d. With d = 40 and a speed
        // of 200 it starts at -40 and moves at 200 for 0.2 s; with d = -40 and rows removed it
        // starts at 40 and moves at -200 for 0.2 s. The time is positive because d and s share a
        // sign.
        layer->moveAnim.startOffset = {0, -d};
        layer->moveAnim.maxTime = d / (v * s);
        layer->moveAnim.waitTime = 0;
        layer->move();
    }
}

void SimControl::onLineExplosion(const simulation::LineExplosionEvent& event, bool sounds) {
    // Runs for each row blast, even a silent one, because the popper needs the centre before
    // popBubble is called for the bubbles caught in it.
    if (_popper) {
        _popper->setLineExplosionCenter(event.bubble->pos, event.radius);
    }
    if (!sounds || !_options.playSounds) {
        return;
    }
    const BubbleSound* special = _sounds->specialFor(event.bubble->type->code);
    const Bubble* bubble = recordOf(event.bubble);
    if (special && bubble) {
        BoardSounds::play(special->explodedSound,
                          app::SoundTransform{_sounds->lineExplosionVolume(event.radius), _sounds->pan(bubble->x())});
    }
}

void SimControl::onCollision(const simulation::Sim& sim, const simulation::CollisionEvent& event) {
    if (_options.showFireQueued && _fireTarget) {
        _fireTarget->setVisible(false);
    }
    Bubble* shot = recordOf(event.bubble);
    if (!shot) {
        return;
    }
    const double t = _feel->snapTime;
    // Offset o with velocity -o / t reaches zero after t seconds: 6 points off with t = 0.1 gives
    // -60 a second. The test on t also keeps the division from running with zero.
    if (_options.interpolateSnapToPlace && t > 0) {
        // Drawn from where it struck, it glides straight into its cell.
        const simulation::SimVector o = event.collisionOffset;
        shot->move(-o.x / t, -o.y / t, 0, 0, o.x, o.y, t, 0, 0);
    }
    if (_options.compressOnBounce && shot->type->compressable) {
        shot->scale(shot->scaleX(), shot->scaleY(), 1, 1, UNSQUASH_TIME);
    }
    if (_options.animateCollisions) {
        jiggleWalk(sim, event);
    }
}

// Finds the walk's mark for a bubble, adding a 0, meaning not reached, if there is none. Use the
// reference before calling again, since a further call may grow the list.
int& SimControl::mark(const simulation::Bubble& bubble) {
    for (auto& [marked, value] : _marks) {
        if (marked == &bubble) {
            return value;
        }
    }
    return _marks.emplace_back(&bubble, 0).second;
}

// Shakes the shot, then passes the push outward from neighbour to neighbour, weaker at each step.
// The marks must be cleared first, or bubbles reached by the last collision would be skipped. A
// depth of 0 shakes the shot alone.
void SimControl::jiggleWalk(const simulation::Sim& sim, const simulation::CollisionEvent& event) {
    const simulation::SimVector j = event.dir * (event.speed * _feel->jiggleAmount);
    const int depth = _feel->jiggleDepth;
    _marks.clear();
    if (Bubble* shot = recordOf(event.bubble)) {
        shot->defaultJiggle(j.x, j.y);
    }
    mark(*event.bubble) = depth;
    if (depth != 0) {
        visit(sim, *event.bubble, j, depth);
    }
}

void SimControl::visit(const simulation::Sim& sim, const simulation::Bubble& bubble, simulation::SimVector v,
                       int depth) {
    if (!bubble.inPlay) {
        return;
    }
    const simulation::Grid& grid = sim.grid();
    // Claims the free neighbours before any recursion, so that a deeper call cannot take them with
    // a weaker push. With depth 2 the shot's neighbours are marked 2, and theirs, if still
    // unmarked, 1; the shot keeps its 2, so the calls at depth 1 pass it over.
    for (int slot = 0; slot < NEIGHBOUR_SLOTS; ++slot) {
        if (const simulation::Bubble* neighbour = grid.getNeighbour(bubble.row(), bubble.col(), slot)) {
            if (int& m = mark(*neighbour); m == 0) {
                m = depth;
            }
        }
    }
    for (int slot = 0; slot < NEIGHBOUR_SLOTS; ++slot) {
        const simulation::Bubble* neighbour = grid.getNeighbour(bubble.row(), bubble.col(), slot);
        if (!neighbour || mark(*neighbour) != depth) {
            continue;
        }
        // Taken from this call's v, so the loss builds up with distance: with a rigidity of 0.5 a
        // push of 8 becomes 4 for a neighbour and 2 for the next one out.
        const simulation::SimVector weaker = v * _feel->jiggleRigidity;
        // A dropped bubble is not shaken itself, but the walk still goes on through it.
        if (!neighbour->stateIs(simulation::Bubble::STATE_DROPPED)) {
            if (Bubble* record = recordOf(neighbour)) {
                record->defaultJiggle(weaker.x, weaker.y);
            }
        }
        if (depth > 1) {
            visit(sim, *neighbour, weaker, depth - 1);
        }
    }
}

void SimControl::onPopped(const simulation::PoppedEvent& event) {
    // The chain must begin before its bubbles are popped. Its sound is panned to their mean x, so
    // bubbles at 40 and 80 sound from 60; the test for an empty list protects that division.
    // Simulation positions are used, so bubbles without a record count too.
    if (_popper && !event.bubbles.empty()) {
        double sumX = 0;
        for (const simulation::Bubble* simBubble : event.bubbles) {
            sumX += simBubble->pos.x;
        }
        _popper->beginChain(_sounds->pan(sumX / static_cast<double>(event.bubbles.size())),
                            static_cast<int>(event.bubbles.size()));
    }
    for (const simulation::Bubble* simBubble : event.bubbles) {
        Bubble* bubble = recordOf(simBubble);
        if (!bubble) {
            continue;
        }
        // The flags are set before the popper gets the record, and also when there is no popper,
        // so the record is marked in either case.
        markDeleted(*bubble);
        bubble->popped = true;
        bubble->destroyed = (simBubble->gameFlags & simulation::Bubble::GF_DESTROYED) != 0;
        if (_popper) {
            const bool lineExploded = (simBubble->gameFlags & simulation::Bubble::GF_LINE_EXPLODED) != 0;
            _popper->popBubble(*bubble, _options.playSounds, lineExploded, _popDelay);
        }
    }
}

void SimControl::onDropped(const simulation::DroppedEvent& event) {
    if (_dropper) {
        _dropper->beginChain();
    }
    for (const simulation::Bubble* simBubble : event.bubbles) {
        Bubble* bubble = recordOf(simBubble);
        if (!bubble) {
            continue;
        }
        // Unlike the popper, the dropper receives the record before markDeleted clears its path.
        if (_dropper) {
            _dropper->dropBubble(*bubble, _popDelay);
        }
        markDeleted(*bubble);
        bubble->dropped = true;
    }
}

// Shows the blast at the cannon's mouth and schedules the sounds of the whole flight now, from the
// times in the path. From an origin of (100, 400), direction (0, -1) and a distance of 50, the
// blast appears at (100, 350).
void SimControl::onFired(const simulation::FiredEvent& event) {
    if (_particles) {
        const double l = _feel->cannonEndDistance;
        _particles->doCannonFire(_shotOrigin.x + event.dir.x * l, _shotOrigin.y + event.dir.y * l, event.dir.x,
                                 event.dir.y);
    }
    if (!_options.playSounds || !event.path) {
        return;
    }
    const std::vector<simulation::SimVector>& points = event.path->waypoints();
    const std::vector<double>& times = event.path->times();
    // Looks at inner waypoints, as a bounce needs a point on either side; a path of two points has
    // none. Points with x of 50, 0, 50 arrive leftward and leave rightward, so the middle one
    // sounds from the left. Writing i + 1 < size avoids the unsigned wrap that size - 1 would give
    // on an empty path.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const bool arrivesLeft = points[i - 1].x > points[i].x;
        const bool leavesLeft = points[i].x > points[i + 1].x;
        if (arrivesLeft == leavesLeft) {
            continue;
        }
        // Leaving leftward, it came off the right wall.
        if (const app::SoundAsset* bounce = BoardSounds::pick(_sounds->bounces())) {
            BoardSounds::playAt(*bounce, times[i],
                                app::SoundTransform{1, leavesLeft ? _sounds->rightPan() : _sounds->leftPan()});
        }
    }
    BoardSounds::playAt(_sounds->land(), event.path->endTime());
}

void SimControl::onReloaded(const simulation::ReloadedEvent& event) {
    Bubble* bubble = recordOf(event.newBubble);
    // A record without a path is left at its present scale.
    if (!bubble || !bubble->path) {
        return;
    }
    bubble->scale(_feel->reloadScaleStart, _feel->reloadScaleStart, 1, 1, _feel->reloadScaleTime);
}

void SimControl::onFireQueued(const simulation::Sim& sim, const simulation::FireQueuedEvent& event) {
    if (!_options.showFireQueued || !_fireTarget) {
        return;
    }
    // Ticks left until the shot, in seconds: 6 ticks of 0.05 s give 0.3 s, too short to show the
    // target if the minimum is 0.4. A minimum of 0 turns this test off.
    const double lead = (event.fireTick - sim.currentTick()) * _tickLength;
    if (_feel->fireTargetMinShowTime > 0 && lead < _feel->fireTargetMinShowTime) {
        return;
    }
    const double mx = _mousePos.x;
    const double my = _mousePos.y;
    const double h = _fireTarget->width() / 2;
    // Keeps the whole target within the board's width. The inner max is needed because std::clamp
    // requires its low bound not to exceed its high one, which a board narrower than the target
    // would break.
    const double cx = std::clamp(mx, h, std::max(h, width() - 1 - h));
    // Exact comparison works here, because clamp returns mx itself when it is in range.
    if (cx == mx) {
        _fireTarget->setPosition(mx, my);
    } else {
        // Where the line from the origin through the pointer meets x = cx.
        const double share = (cx - _shotOrigin.x) / (mx - _shotOrigin.x);
        _fireTarget->setPosition(_shotOrigin.x + (mx - _shotOrigin.x) * share,
                                 _shotOrigin.y + (my - _shotOrigin.y) * share);
    }
    _fireTarget->setVisible(true);
}

void SimControl::onTypeChanged(const simulation::TypeChangedEvent& event) {
    Bubble* bubble = recordOf(event.bubble);
    if (!bubble) {
        return;
    }
    if (_particles) {
        const bool popped = event.bubble->stateIs(simulation::Bubble::STATE_POPPED);
        // A bubble on the board, or one just popped from it, gets its particles in the group that
        // slides with the board; others, such as those in the cannon, get the group that stays
        // put.
        _particles->doTypeChange(*bubble, bubble->inPlay || popped, 0);
        if (popped) {
            // Pops and drops handled after this are passed the delay, which leaves time for the
            // change to be seen first.
            _popDelay = _feel->typeChangePopDelay;
        }
    }
    // The type must be stored before setPicture, which is given nothing but the record.
    bubble->type = event.bubble->type;
    setPicture(*bubble);
    if (_options.playSounds) {
        BoardSounds::play(_sounds->typeChange(), app::SoundTransform{1, _sounds->pan(bubble->x())});
    }
}

// Particles appear for each explosion whose bubble has a record; the sound is for the tick's first
// explosion, and only if its type has a special sound.
void SimControl::onExplosion(const simulation::ExplosionEvent& event, bool sounds) {
    const Bubble* bubble = recordOf(event.bubble);
    if (!bubble) {
        return;
    }
    if (_particles) {
        _particles->doExplosion(bubble->x(), bubble->y(), event.radius, event.bubble->type->explosionVisual);
    }
    if (!sounds || !_options.playSounds) {
        return;
    }
    if (const BubbleSound* special = _sounds->specialFor(event.bubble->type->code)) {
        BoardSounds::play(special->explodedSound,
                          app::SoundTransform{_sounds->explosionVolume(event.radius), _sounds->pan(bubble->x())});
    }
}

void SimControl::onAbilityTriggered(const simulation::Sim& sim, const simulation::AbilityTriggeredEvent& event) {
    if (!_options.showSpinner || !_abilitySpinner || !event.ability) {
        return;
    }
    _abilitySpinner->spin(sim.abilities(), *event.ability);
    // Reached only when the spinner is shown, since the particles set out from its position.
    if (_particles && event.ability->queuesBubbles()) {
        // The reveal may stand outside the board, in another layer.
        const scene::Point from = globalToLocal(_abilitySpinner->localToGlobal({0, 0}));
        _particles->doAbilityTrigger(from.x, from.y, _shotOrigin.x, _shotOrigin.y);
    }
}

void SimControl::onTeleportedIn(const simulation::TeleportedInEvent& event) {
    Bubble* bubble = recordOf(event.bubble);
    if (!bubble) {
        return;
    }
    const double delay = _feel->bubbleChangeDelay;
    // Hidden at once, then switched to full size when the delay ends, while the particles wait for
    // the same delay.
    bubble->setScaleX(0);
    bubble->setScaleY(0);
    bubble->scale(1, 1, 1, 1, SWITCH_TIME, delay);
    if (_particles) {
        _particles->doTypeChange(*bubble, false, delay);
    }
}

void SimControl::onTeleportedOut(const simulation::TeleportedOutEvent& event) {
    Bubble* bubble = recordOf(event.bubble);
    if (!bubble) {
        return;
    }
    // Stays visible until the delay has passed, then vanishes, though the record is marked deleted
    // straight away.
    bubble->scale(0, 0, 0, 0, SWITCH_TIME, _feel->bubbleChangeDelay);
    markDeleted(*bubble);
}

} // namespace controls::sim
