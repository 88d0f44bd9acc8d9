#pragma once

namespace simulation {
class Sim;
}

namespace controls {

/// What one tick of a board did that its onlookers react to.
struct TickCounts {
    /// Bubbles popped and dropped.
    int cleared = 0;
    /// The largest single delivery of bubbles.
    int received = 0;

    static TickCounts of(const simulation::Sim& sim);
};

} // namespace controls
