#pragma once

#include "foundation/util/ObjectPool.h"
#include "simulation/game_events/GameEvent.h"

#include <vector>

namespace simulation {

/// The bits of `Sim::changedMask`.
struct ChangeMask {
    /// A bubble in a cannon slot or in flight moved or changed.
    static constexpr int NON_GRID_BUBBLE = 1;
    static constexpr int GRID_CHANGED = 2;
    static constexpr int CANNON_MOVED = 4;
    /// The game was reset or ended.
    static constexpr int GAME_STATE = 8;
    static constexpr int ABILITY = 16;
};

/// Collects what happens on a board during one tick, in storage that is kept from tick to tick.
class TickReport {
public:
    TickReport() { _events.reserve(EXPECTED_EVENTS); }

    int changedMask() const { return _changedMask; }
    const std::vector<GameEvent>& events() const { return _events; }

    void mark(int changes) { _changedMask |= changes; }
    void push(const GameEvent& event, int changes = 0) {
        _events.push_back(event);
        mark(changes);
    }

    /// An empty list for a `BubblesSentEvent` to point to, which lives as long as the tick's events.
    std::vector<std::string>& newCodeList() {
        std::vector<std::string>& codes = *_codeLists.alloc();
        codes.clear();
        return codes;
    }

    void clearMask() { _changedMask = 0; }
    void clearEvents() {
        _events.clear();
        _codeLists.clear();
    }

private:
    static constexpr std::size_t EXPECTED_EVENTS = 20;

    int _changedMask = 0;
    std::vector<GameEvent> _events;
    zintar::util::ObjectPool<std::vector<std::string>> _codeLists;
};

} // namespace simulation
