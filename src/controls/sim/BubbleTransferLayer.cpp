/*
 * Turns send and receive events into flying copies of bubbles, kept in one list for each recipient
 * board. A handler takes a record from the factory, places it at the start point and lets `fly`
 * start its animations; `update` then advances and retires the copies, and `render` draws what is
 * left. A copy's id is the transfer key while it is under way to a board, then the real bubble's
 * id once that board has received it, and -1 while it fades. Boards have to be registered before
 * their events arrive, since handlers drop events for boards they can't find.
 */
#include "controls/sim/BubbleTransferLayer.h"

#include "app/Config.h"
#include "controls/sim/SimControl.h"
#include "platform/Host.h"
#include "simulation/Sim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace controls::sim {

using zintar::config::ConfigNode;

// What is known of one board. The optional parts tell the handlers which kinds of flight the board
// can take part in.
struct BubbleTransferLayer::Board {
    // Weak, so that the layer doesn't keep a board's view alive; `view` checks it at each use.
    std::weak_ptr<SimControl> view;
    std::optional<scene::Rect> rect;
    std::optional<simulation::SimVector> holdingArea;
    // Borrowed from the factory. A record handed back with `destroy` must leave this list too, or
    // a reused record would be animated and drawn here.
    std::vector<Bubble*> bubbles;
};

// Sets every field from the block, so the struct's defaults are no fallback here: a missing key
// gives whatever `number()` makes of it.
BubbleTransferLayer::Flight BubbleTransferLayer::Flight::read(const ConfigNode& block) {
    return {
        .time = block["time"].number(),
        .timeVariance = block["time_variance"].number(),
        .startVelocityPercent = block["start_velocity_percent"].number(),
        .scaleStart = block["scale_start"].number(),
        .scaleEnd = block["scale_end"].number(),
        .jiggleAmount = block["jiggle.amount"].number(),
        .jiggleCycles = block["jiggle.cycles"].number(),
        .jiggleDampening = block["jiggle.dampening"].number(),
        .landingAmount = block["landing_jiggle.amount"].number(),
        .landingPeriod = block["landing_jiggle.period"].number(),
        .landingCycles = block["landing_jiggle.cycles"].number(),
        .landingDampening = block["landing_jiggle.dampening"].number(),
    };
}

// The settings come first because the factory keeps a reference to them and the quads need the
// radius. The flight numbers are copied once, so a later change of configuration doesn't reach a
// living layer.
BubbleTransferLayer::BubbleTransferLayer(scene::Container& rear, scene::Container& fore)
    : _settings(BubbleSettings::fromConfig()),
      _animationPool(std::make_unique<BubbleAnimationPool>()),
      _factory(std::make_unique<BubbleFactory>(_settings)),
      _quads(std::make_unique<BubbleQuadCollection>(_settings.radius)) {
    const ConfigNode incoming = app::Config::at("sim_ui.animation.incoming");
    _toHolding = Flight::read(incoming["holding_area.to"]);
    const ConfigNode pattern = incoming["holding_area.to.holding_pattern"];
    _holdingTime = pattern["time"].number();
    _holdingSpeed = pattern["speed"].number();
    _holdingAmount = pattern["amount"].number();
    _fromHolding = Flight::read(incoming["holding_area.from"]);
    _toInvisible = Flight::read(incoming["no_holding_area.to_invisible_sim"]);
    _fromVisible = Flight::read(incoming["no_holding_area.from_visible_sim"]);
    _fromInvisible = Flight::read(incoming["no_holding_area.from_invisible_sim"]);
    _alphaFadeTime = incoming["alpha_fade_time"].number();

    _rearBatch = std::make_shared<scene::QuadBatch>();
    _foreBatch = std::make_shared<scene::QuadBatch>();
    // The batches only draw. The fore one lies over the player's board and must not take touches
    // meant for it.
    _rearBatch->setTouchable(false);
    _foreBatch->setTouchable(false);
    rear.addChild(_rearBatch);
    fore.addChild(_foreBatch);
}

BubbleTransferLayer::~BubbleTransferLayer() {
    dispose();
}

// Looks up without adding an entry, unlike the setters. The pointer stays good while other boards
// are added, because map nodes don't move; `dispose` ends it.
BubbleTransferLayer::Board* BubbleTransferLayer::board(int id) {
    const auto found = _boards.find(id);
    return found == _boards.end() ? nullptr : &found->second;
}

// Gives none for an unknown board, a view that is gone or a disposed one. The layer holds no
// reference behind the raw pointer, so use it within the current call and don't store it.
SimControl* BubbleTransferLayer::view(int id) const {
    const auto found = _boards.find(id);
    if (found == _boards.end()) {
        return nullptr;
    }
    const std::shared_ptr<SimControl> view = found->second.view.lock();
    // The board's owner keeps it; a disposed view is as good as none.
    return view && !view->disposed() ? view.get() : nullptr;
}

// Like the two setters below, creates the board's entry if needed, so the three can be called in
// any order. Calling again replaces the value and leaves the board's copies alone.
void BubbleTransferLayer::addSimControl(int id, const std::shared_ptr<SimControl>& view) {
    _boards[id].view = view;
}

void BubbleTransferLayer::setSimRect(int id, double x, double y, double width, double height) {
    _boards[id].rect = scene::Rect{x, y, width, height};
}

void BubbleTransferLayer::setSimHoldingArea(int id, double x, double y) {
    _boards[id].holdingArea = simulation::SimVector{x, y};
}

void BubbleTransferLayer::getRelativePos(simulation::SimVector& out, const scene::Node& object) const {
    const scene::Rect bounds = object.getBounds(_foreBatch.get());
    out = {bounds.x, bounds.y};
}

// Copies already in flight keep the picture they have; only those taken or received from now on
// choose from the new page.
void BubbleTransferLayer::setTexturePage(std::shared_ptr<scene::TextureAtlas> atlas) {
    _atlas = std::move(atlas);
    _quads->setTexturePage(_atlas);
}

const std::vector<Bubble*>& BubbleTransferLayer::bubblesFor(int id) const {
    // Shared empty list, so that the returned reference is valid for an unknown board too.
    static const std::vector<Bubble*> none;
    const auto found = _boards.find(id);
    return found == _boards.end() ? none : found->second.bubbles;
}

scene::Rect BubbleTransferLayer::boundsOf(const SimControl& view) const {
    // The fore batch sits at the fore container's origin, and outlives neither container nor layer.
    return view.getBounds(_foreBatch.get());
}

// Turns a point in the board's own units into the layer's space. With the board's left edge at 100
// and a scale of 0.5, x = 40 becomes 100 + 40 * 0.5 = 120.
simulation::SimVector BubbleTransferLayer::cellPoint(const SimControl& view, simulation::SimVector pos) const {
    const scene::Rect bounds = boundsOf(view);
    return {bounds.x + pos.x * view.scaleX(), bounds.y + pos.y * view.scaleY()};
}

// Adds a copy at the end of the list, so it is drawn after the earlier ones in the same batch.
// `inPlay` says that `id` names a real bubble on the recipient's board; otherwise it is a transfer
// key. The caller still has to set the position before `fly`, which measures from it.
Bubble& BubbleTransferLayer::takeBubble(std::vector<Bubble*>& list, int id, const simulation::BubbleType& type,
                                        bool inPlay, bool fore) {
    Bubble& bubble = _factory->create(id, type, *_animationPool);
    bubble.inPlay = inPlay;
    bubble.zOrder = fore ? 1 : 0;
    if (_atlas) {
        // The full-size picture, at one random frame for the whole flight.
        bubble.setTexturePage(false);
    }
    list.push_back(&bubble);
    return bubble;
}

// Starts a flight from where the bubble stands now: motion and scaling, a sway across the path and
// a bounce on landing. All are started together, and the bounce waits out the flight through its
// delay.
void BubbleTransferLayer::fly(const Flight& flight, Bubble& bubble, simulation::SimVector target,
                              scene::Point sourceScale, scene::Point targetScale, bool randomStart) {
    const simulation::SimVector d{target.x - bubble.x(), target.y - bubble.y()};
    const double distance = d.len();
    const double u = platform::random();
    // The variance only shortens a flight: with time 2, variance 0.5 and u = 0.5, t is 2 * 0.75 =
    // 1.5. The clamp keeps t from exceeding `time`, which the holding sway relies on for its
    // delay.
    const double t =
        std::clamp(flight.time * (1 - flight.timeVariance + u * flight.timeVariance), 0.0, std::max(flight.time, 0.0));

    if (t <= 0) {
        // No time to fly in: it is simply there.
        bubble.setX(target.x);
        bubble.setY(target.y);
        bubble.setScaleX(flight.scaleEnd * targetScale.x);
        bubble.setScaleY(flight.scaleEnd * targetScale.y);
    } else {
        // `p` is the start speed as a share of the average speed, and the acceleration makes up
        // the rest, so the bubble arrives exactly at t. For a distance of 100, p = 0.5 and t = 2,
        // both velocity and acceleration are 25: 25 * 2 + 25 * 4 / 2 = 100. With p = 1 the speed
        // is constant.
        const double p = flight.startVelocityPercent;
        const simulation::SimVector velocity = d * (p / t);
        const simulation::SimVector accel = d * (2 * (1 - p) / (t * t));
        bubble.move(velocity.x, velocity.y, accel.x, accel.y, 0, 0, t, 0, 0);
        bubble.scale(flight.scaleStart * sourceScale.x, flight.scaleStart * sourceScale.y,
                     flight.scaleEnd * targetScale.x, flight.scaleEnd * targetScale.y, t);
    }
    if (distance <= 0) {
        // A flight of no length has no direction to sway across or bounce along.
        return;
    }
    // Whole half swings, plus one, make the sway end on a half cycle, where it crosses the path.
    // At 2 per 100 points, a distance of 250 gives 5 half swings and so 3 cycles.
    const double halfSwings = std::floor(flight.jiggleCycles * distance / 100);
    const double cycles = (halfSwings + 1) / 2;
    const double startCycle = randomStart ? platform::random() : 0;
    // A short flight may have only half a cycle, which a random start can already have passed;
    // then there is no sway, and the period below never divides by zero or turns negative.
    if (t > 0 && cycles - startCycle > 0) {
        // The direction is the flight's turned by a right angle, at unit length. The period fits
        // the cycles left into the flight: from 0.5 to 3 in 2.5 seconds gives a period of 1.
        bubble.jiggle(flight.jiggleAmount * d.y / distance, flight.jiggleAmount * -d.x / distance,
                      t / (cycles - startCycle), flight.jiggleDampening, startCycle, cycles, 0, false);
    }
    // The bounce runs along the flight direction and starts at t, when the motion ends. It also
    // plays when t is 0.
    if (flight.landingPeriod > 0 && flight.landingCycles > 0) {
        bubble.jiggle(flight.landingAmount * d.x / distance, flight.landingAmount * d.y / distance,
                      flight.landingPeriod, flight.landingDampening, 0, flight.landingCycles, t, false);
    }
}

void BubbleTransferLayer::handleBubblesSentHoldingArea(const simulation::Sim& sim,
                                                       const simulation::BubblesSentEvent& event) {
    SimControl* sender = view(event.sender);
    Board* recipient = board(event.recipient);
    if (!sender || !recipient || !recipient->holdingArea) {
        return;
    }
    const scene::Rect bounds = boundsOf(*sender);
    // NaN in either coordinate means that the send has no point of its own; it then leaves from
    // the middle of the sender's board.
    const bool hasPoint = !std::isnan(event.x) && !std::isnan(event.y);
    const simulation::SimVector start =
        hasPoint ? cellPoint(*sender, {event.x, event.y})
                 : simulation::SimVector{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    const SimControl* receiver = view(event.recipient);
    const scene::Point targetScale =
        receiver ? scene::Point{receiver->scaleX(), receiver->scaleY()} : scene::Point{1, 1};
    // A send with a point goes in front if the player's board is at either end; one without only
    // if the player receives it.
    const bool fore = hasPoint ? event.sender == USER_ID || event.recipient == USER_ID : event.recipient == USER_ID;
    // Shared by all bubbles of the send; the receive handler computes the same key to find them.
    // Sender 1001 with sequence 5 gives 1001 * 65536 + 5 = 65601541. Keys stay distinct while the
    // sequence fits in 16 bits.
    const int key = transferId(event.sender, event.sendSequence);
    const int count = event.getCount();

    for (int i = 0; i < count; ++i) {
        const simulation::BubbleType& type = sim.config().bubbleTypes.getType(event.types[i]);
        Bubble& bubble = takeBubble(recipient->bubbles, key, type, false, fore);
        bubble.setX(start.x);
        bubble.setY(start.y);
        fly(_toHolding, bubble, *recipient->holdingArea, {sender->scaleX(), sender->scaleY()}, targetScale, true);
        if (_holdingSpeed > 0) {
            // The bubbles of one send sway in directions spread over half a turn, each at its own phase.
            const double a = std::numbers::pi * i / count;
            // For three bubbles the angles are 0, 60 and 120 degrees, and the phases 0, 1/3 and
            // 2/3.
            const double phase = std::fmod(2.0 * (count - i) / count, 1.0);
            // The delay is the longest time a flight can take, so no copy sways before it has
            // arrived. After the sway a copy rests in place until it is received.
            bubble.jiggle(_holdingAmount * targetScale.x * std::sin(a), _holdingAmount * targetScale.y * std::cos(a),
                          1 / _holdingSpeed, 0, phase, _holdingTime * _holdingSpeed, _toHolding.time, false);
        }
    }
}

void BubbleTransferLayer::handleBubblesReceivedHoldingArea(const simulation::Sim& sim,
                                                           const simulation::BubblesReceivedEvent& event) {
    SimControl* receiver = view(sim.id());
    Board* recipient = board(sim.id());
    if (!receiver || !recipient) {
        return;
    }
    std::vector<Bubble*>& list = recipient->bubbles;
    const int key = transferId(event.sender, event.sendSequence);
    // Runs on from one received bubble to the next, so no waiting copy is taken twice. Types are
    // compared by address.
    std::size_t search = 0;
    for (const simulation::Bubble* received : event.bubbles) {
        Bubble* bubble = nullptr;
        for (; search < list.size(); ++search) {
            if (list[search]->id == key && list[search]->type == received->type) {
                bubble = list[search++];
                break;
            }
        }
        if (!bubble) {
            // Only a send that was never shown lands here; the copy starts from the layer's origin.
            bubble = &takeBubble(list, received->id, *received->type, true, true);
            search = list.size();
        }
        bubble->inPlay = true;
        // Replacing the key also saves this copy from the sweep below, which removes whatever
        // still carries it.
        bubble->id = received->id;
        bubble->type = received->type;
        if (_atlas) {
            bubble->setTexturePage(false);
        }
        // Ends the approach or sway first, or it would go on moving the copy against the new
        // flight, which is measured from where the copy stops.
        bubble->stopAnimations();
        // The real bubble stays hidden while its copy flies; `update` shows it again on landing.
        receiver->setBubbleVisible(received->id, false);
        fly(_fromHolding, *bubble, cellPoint(*receiver, received->pos), {1, 1},
            {receiver->scaleX(), receiver->scaleY()}, false);
    }
    // Waiting copies of this send that found no cell leave at once.
    for (std::size_t i = 0; i < list.size();) {
        if (list[i]->id == key) {
            _factory->destroy(*list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void BubbleTransferLayer::handleBubblesSentNoHoldingArea(const simulation::Sim& sim,
                                                         const simulation::BubblesSentEvent& event) {
    SimControl* sender = view(event.sender);
    Board* recipient = board(event.recipient);
    const bool hasPoint = !std::isnan(event.x) && !std::isnan(event.y);
    // Only for a recipient without a view. One with a view gets its bubbles flown in by the
    // receive handler.
    if (!sender || !hasPoint || !recipient || view(event.recipient) || !recipient->rect) {
        return;
    }
    const simulation::SimVector start = cellPoint(*sender, {event.x, event.y});
    const simulation::SimVector target{recipient->rect->x, recipient->rect->y};
    const int key = transferId(event.sender, event.sendSequence);
    for (const std::string& code : event.types) {
        Bubble& bubble =
            takeBubble(recipient->bubbles, key, sim.config().bubbleTypes.getType(code), false, event.sender == USER_ID);
        bubble.setX(start.x);
        bubble.setY(start.y);
        // Not in play and bound for a board without a view, so `update` removes the copy once its
        // animations end.
        fly(_toInvisible, bubble, target, {sender->scaleX(), sender->scaleY()}, {1, 1}, true);
    }
}

void BubbleTransferLayer::handleBubblesReceivedNoHoldingArea(const simulation::Sim& sim,
                                                             const simulation::BubblesReceivedEvent& event) {
    SimControl* receiver = view(sim.id());
    Board* recipient = board(sim.id());
    if (!receiver || !recipient) {
        return;
    }
    const SimControl* sender = view(event.sender);
    const Board* senderBoard = board(event.sender);
    simulation::SimVector start;
    if (sender) {
        const scene::Rect bounds = boundsOf(*sender);
        start = {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    } else if (senderBoard && senderBoard->rect) {
        const scene::Rect& rect = *senderBoard->rect;
        start = {rect.x + rect.width / 2, rect.y + rect.height / 2};
    } else {
        // Leaves before hiding anything, so the received bubbles just show on the board without a
        // flight.
        return;
    }
    // A sender with a view and one known only by its rectangle have separate flight settings.
    const Flight& flight = sender ? _fromVisible : _fromInvisible;
    for (const simulation::Bubble* received : event.bubbles) {
        Bubble& bubble = takeBubble(recipient->bubbles, received->id, *received->type, true, sim.id() == USER_ID);
        bubble.setX(start.x);
        bubble.setY(start.y);
        fly(flight, bubble, cellPoint(*receiver, received->pos), {1, 1}, {receiver->scaleX(), receiver->scaleY()},
            true);
        receiver->setBubbleVisible(received->id, false);
    }
}

void BubbleTransferLayer::update(double deltaTime) {
    for (auto& [id, entry] : _boards) {
        std::vector<Bubble*>& list = entry.bubbles;
        SimControl* board = view(id);
        for (std::size_t i = 0; i < list.size();) {
            Bubble& bubble = *list[i];
            bubble.animationContainer().update(deltaTime);
            const bool resting = !bubble.animating();
            // An in-play copy rests twice: first on landing, with its real id, then after the
            // fade, with -1.
            if (resting && bubble.inPlay && bubble.id != -1) {
                // Landed and bounced: the real bubble shows, and the copy fades out above it.
                if (board) {
                    board->setBubbleVisible(bubble.id, true);
                }
                // Marks the landing as handled, so that the next rest removes the copy instead of
                // starting another fade.
                bubble.id = -1;
                bubble.alphaFade(1, 0, _alphaFadeTime);
            } else if (resting && (bubble.inPlay || !board)) {
                // A faded copy, or one that has reached a board off the screen, which nothing will ever take in.
                _factory->destroy(bubble);
                // The next copy slides into this slot, so the index stays. Erasing in place keeps
                // the drawing order.
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            ++i;
        }
    }
}

void BubbleTransferLayer::render() {
    // The batches are gone after `dispose`.
    if (!_rearBatch) {
        return;
    }
    _rearBatch->clear();
    _foreBatch->clear();
    for (auto& [id, entry] : _boards) {
        simulation::SimVector offset;
        if (const SimControl* board = view(id)) {
            // The board reports its shift in its own units; the scale brings it into the layer's.
            board->getShiftLayerPos(offset);
            offset.x *= board->scaleX();
            offset.y *= board->scaleY();
        }
        for (const Bubble* bubble : entry.bubbles) {
            if (!bubble->hasImage) {
                continue;
            }
            const BubbleQuad* quad = _quads->createQuad(bubble->image.imageName());
            if (!quad) {
                continue;
            }
            scene::Matrix matrix = bubble->transformationMatrix();
            // Only copies bound for a cell follow the board's shift. It goes into a copy of the
            // matrix, so the animated position stays as it is.
            if (bubble->inPlay) {
                matrix.tx += offset.x;
                matrix.ty += offset.y;
            }
            scene::QuadBatch& batch = bubble->zOrder == 0 ? *_rearBatch : *_foreBatch;
            batch.add(quad->shape(), quad->texture(), matrix, bubble->alpha());
        }
    }
}

void BubbleTransferLayer::dispose() {
    // The lists go before the factory takes back the records they point to. The destructor calls
    // this as well, so each step has to cope with a second run.
    for (auto& [id, entry] : _boards) {
        entry.bubbles.clear();
    }
    _boards.clear();
    if (_factory) {
        _factory->dispose();
    }
    if (_quads) {
        _quads->dispose();
    }
    for (std::shared_ptr<scene::QuadBatch>* batch : {&_rearBatch, &_foreBatch}) {
        if (*batch) {
            (*batch)->dispose();
            batch->reset();
        }
    }
}

} // namespace controls::sim
