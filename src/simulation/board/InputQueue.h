#pragma once

#include "simulation/input_events/InputEvent.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace simulation {

class Cannon;
class Replay;

/// The inputs that a board has accepted and not finished, in push order. It also writes them into the replay, leaving
/// out the aims that make no difference to the barrel's motion.
class InputQueue {
public:
    InputQueue(const SimConfig& config, const Cannon& cannon, Replay& replay)
        : _config(config), _cannon(cannon), _replay(replay) {}

    void clear() { _entries.clear(); }
    void push(InputEvent event);

    template <class Kind>
    bool holds() const {
        return std::any_of(_entries.begin(), _entries.end(), is<Kind>);
    }

    /// Removes every fire but the newest, and answers whether there was one to remove.
    bool cancelOlderFires();

    /// Runs `execute(event, firstTime)` on each event that is due, and removes those for which it answers true.
    template <class Execute>
    void process(int currentTick, Execute execute) {
        for (auto entry = _entries.begin(); entry != _entries.end();) {
            const bool due = tickOf(entry->event) <= currentTick;
            const bool finished = due && execute(entry->event, !std::exchange(entry->started, true));
            entry = finished ? _entries.erase(entry) : entry + 1;
        }
    }

private:
    struct Entry {
        InputEvent event;
        /// Where the replay has it, if at all.
        std::optional<std::size_t> recordIndex;
        bool started = false;
    };

    template <class Kind>
    static bool is(const Entry& entry) {
        return std::holds_alternative<Kind>(entry.event);
    }

    void withdrawWaitingAim();
    bool mergeIntoRecordedAim(const AimEvent& aim);

    const SimConfig& _config;
    const Cannon& _cannon;
    Replay& _replay;
    std::vector<Entry> _entries;
};

} // namespace simulation
