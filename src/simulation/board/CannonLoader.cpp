/*
 * Deals bubbles into the loaded and next slots, from a queued list first and at random once that
 * is empty. Firing empties the loaded slot through release(); tryReload() then waits for three
 * countdowns and for the next bubble to come to rest before it moves the bubbles up. Bubbles glide
 * along paths that moveBubbles() advances, and their states decide whether the cannon counts as
 * loaded and may swap.
 */
#include "simulation/board/CannonLoader.h"

#include "simulation/board/Board.h"
#include "simulation/board/SimContext.h"

namespace simulation {

void CannonLoader::reset() {
    // Has to be emptied before the slots are filled, or the first bubbles would come from the list
    // of the previous game.
    _cannonQueue = {};
    _shotCountdown = 0;
    _shiftCountdown = 0;
    _incomingCountdown = 0;
    seatLoaded(nextCannonBubble());
    seatNext(nextCannonBubble());
    _context.report.mark(ChangeMask::NON_GRID_BUBBLE);
}

void CannonLoader::holdForScroll(int rows) {
    _shiftCountdown = zintar::util::wrappingMultiply(_context.config.shiftReloadDelay, rows);
}

void CannonLoader::holdForIncoming() {
    _incomingCountdown = _context.config.incomingReloadDelay;
}

void CannonLoader::moveBubbles() {
    for (Bubble* bubble : {_loaded, _next}) {
        if (bubble != nullptr && bubble->path != nullptr) {
            bubble->update(_context.config.deltaTime());
            _context.report.mark(ChangeMask::NON_GRID_BUBBLE);
        }
    }
}

void CannonLoader::tryReload(bool held) {
    // The delays run side by side, even while held, so the longest decides; a delay of 3 allows
    // the reload within the third call.
    for (int* countdown : {&_shotCountdown, &_shiftCountdown, &_incomingCountdown}) {
        if (*countdown > 0) {
            --*countdown;
        }
    }
    if (_loaded == nullptr && !held && !waitingToReload() && nextIsAtRest()) {
        reload();
    }
}

void CannonLoader::swapBubbles() {
    const SimConfig& config = _context.config;
    // Both slots must be filled, as canSwap() checks. The states set below make canSwap() false
    // until both bubbles are at rest again.
    std::swap(_loaded, _next);
    glide(*_loaded, Bubble::STATE_LOADING, config.loadPath, config.reloadTicks);
    glide(*_next, Bubble::STATE_UNLOADING, config.unloadPath, config.reloadTicks);
}

Bubble& CannonLoader::release() {
    _loaded->typeLocked = false;
    _shotCountdown = _context.config.reloadDelay;
    return *std::exchange(_loaded, nullptr);
}

void CannonLoader::queueBubbles(std::span<const BubbleType* const> types) {
    if (types.empty()) {
        return;
    }
    // Of five types, the first two take the slots and the other three replace the old queue; a
    // single type leaves the queue empty. The loaded slot may be empty here, but with a single
    // type the next slot must be filled.
    seatLoaded(teleport(_loaded, *types[0], true));
    _shotCountdown = zintar::util::wrappingAdd(_shotCountdown, _context.config.abilityTriggerFireDelay);
    if (types.size() > 1) {
        seatNext(teleport(_next, *types[1], true));
    } else if (_next->typeLocked) {
        // What an earlier ability queued goes, whether it has reached a slot or not.
        seatNext(teleport(_next, randomType(), false));
    }
    _cannonQueue = types.subspan(std::min<std::size_t>(2, types.size()));
}

void CannonLoader::setLoadedType(std::string_view code) {
    if (_loaded != nullptr) {
        _loaded->type = &_context.config.bubbleTypes.getType(code);
    }
}

const BubbleType& CannonLoader::randomType() {
    // Each call draws from the simulation's shared random source, so an added or reordered call
    // changes the draws that follow.
    return *_context.level->cannonProbabilities.randomValue(_context.random).value();
}

Bubble& CannonLoader::nextCannonBubble() {
    if (_cannonQueue.empty()) {
        return _board.createBubble(randomType());
    }
    Bubble& bubble = _board.createBubble(*_cannonQueue.front());
    bubble.typeLocked = true;
    _cannonQueue = _cannonQueue.subspan(1);
    return bubble;
}

void CannonLoader::reload() {
    const SimConfig& config = _context.config;
    // The new bubble is created first; then the old next bubble moves up and the new one takes its
    // slot. The next slot must not be empty, which tryReload() has checked.
    _loaded = std::exchange(_next, &nextCannonBubble());
    glide(*_loaded, Bubble::STATE_LOADING, config.loadPath, config.reloadTicks);
    glide(*_next, Bubble::STATE_NEW, config.newBubblePath, config.newBubbleTicks);
    _context.report.push(ReloadedEvent{_next, _loaded}, ChangeMask::NON_GRID_BUBBLE);
}

void CannonLoader::glide(Bubble& bubble, Bubble::State state, const BezierPath::ControlPoints& points,
                         int ticks) const {
    // The extra half tick keeps rounding from deciding on which tick it arrives.
    const double tick = _context.config.deltaTime();
    // Ten ticks of 0.02 s give a path of 0.21 s.
    bubble.glide(state, BezierPath(points, ticks * tick + tick / 2));
}

void CannonLoader::seatLoaded(Bubble& bubble) {
    _loaded = &bubble;
    bubble.pos = _context.config.shotOrigin;
    bubble.setState(Bubble::STATE_LOADED);
}

void CannonLoader::seatNext(Bubble& bubble) {
    _next = &bubble;
    bubble.pos = _context.config.nextBubblePos;
    bubble.setState(Bubble::STATE_NEXT);
}

Bubble& CannonLoader::teleport(Bubble* leaving, const BubbleType& type, bool typeLocked) {
    // The slot is empty between a shot and the reload; then a bubble arrives without one leaving.
    if (leaving != nullptr) {
        _board.teleportBubble(*leaving);
        _context.report.push(TeleportedOutEvent{leaving});
    }
    Bubble& arriving = _board.createBubble(type);
    arriving.typeLocked = typeLocked;
    _context.report.push(TeleportedInEvent{&arriving}, ChangeMask::NON_GRID_BUBBLE);
    return arriving;
}

} // namespace simulation
