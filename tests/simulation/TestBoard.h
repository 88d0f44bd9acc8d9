#pragma once

#include "simulation/Sim.h"

namespace simulation {

using Rows = std::vector<std::string>;

/// A small configuration, with `patch` merged into its "sim" group: five columns of radius 10, ten ticks a second, and
/// a cannon under the middle column that deals only "R". Level 1 is made of `rows`, and `levelPatch` is merged into it.
SimConfig testConfig(const Rows& rows, std::string_view patch = "{}", std::string_view levelPatch = "{}");

/// A game on a `testConfig` that starts with all of `rows` on the board, and a log of its events.
class TestBoard {
public:
    explicit TestBoard(const Rows& rows, std::string_view patch = "{}", std::string_view levelPatch = "{}");

    void tick(int count = 1);
    /// Ticks until the board reports an event of this kind; throws if none comes.
    template <class Event>
    Event tickUntil() {
        for (int i = 0; i < PATIENCE; ++i) {
            tick();
            for (const GameEvent& event : sim.gameEvents()) {
                if (const auto* found = std::get_if<Event>(&event)) {
                    return *found;
                }
            }
        }
        throw std::runtime_error("The event never came; there were only: " + log);
    }
    /// Fires a bubble of a type as soon as the cannon allows, and ticks until its landing has been resolved.
    void shoot(std::string_view code = "R");
    /// The grid down to its deepest bubble, written as a segment is.
    Rows picture() const;

    SimConfig config;
    Sim sim;
    /// The kinds of the events so far, each followed by a blank.
    std::string log;

private:
    static constexpr int PATIENCE = 200;
};

} // namespace simulation
