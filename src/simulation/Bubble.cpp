/*
 * Carries a pooled bubble through its life: construct readies a record, glide and update move it
 * between slots, and disposeLight blanks it for reuse. State and path change together, so a bubble
 * at rest has no path.
 */
#include "simulation/Bubble.h"

namespace simulation {

void Bubble::construct(int newId, const BubbleType& newType) {
    // Clears what the record's previous use left behind; the new bubble then starts as a chain of
    // its own.
    disposeLight();
    id = newId;
    type = &newType;
    pos = {};
    chainId = newId;
    chainSize = 1;
}

void Bubble::disposeLight() {
    id = -1;
    type = nullptr;
    typeLocked = false;
    pos = {-1, -1};
    gridPos = NO_CELL;
    inPlay = false;
    gameFlags = 0;
    chainId = -1;
    chainSize = 0;
    collFlags = 0;
    visited = false;
    setState(STATE_NONE);
}

std::string_view Bubble::stateName() const {
    // Indexed by State, so the order must match the enum.
    static constexpr std::string_view NAMES[] = {"",        "idle",      "fire",   "popped", "dropped", "new",
                                                 "loading", "unloading", "loaded", "next",   "shifted", "teleported"};
    return NAMES[_state];
}

bool Bubble::hasLeftBoard() const {
    return stateIs(STATE_POPPED) || stateIs(STATE_DROPPED) || stateIs(STATE_SHIFTED) || stateIs(STATE_TELEPORTED);
}

void Bubble::setState(State state) {
    _state = state;
    path = nullptr;
}

void Bubble::glide(State state, const BezierPath& curve) {
    _state = state;
    // Copied, so the caller's curve need not outlive the motion.
    _curve = curve;
    path = &_curve;
    pos = _curve.getStartPos();
}

void Bubble::update(double delta) {
    if (path == nullptr) {
        return;
    }
    const bool arrived = path->advance(delta);
    pos = path->pos();
    if (!arrived) {
        return;
    }
    path = nullptr;
    // A shot keeps STATE_FIRE at the end of its path; only glides come to rest in a slot here.
    if (!stateIs(STATE_FIRE)) {
        _state = stateIs(STATE_LOADING) ? STATE_LOADED : STATE_NEXT;
    }
}

} // namespace simulation
