#pragma once

#include "foundation/util/Random.h"
#include "simulation/config/SimConfig.h"
#include "simulation/game_events/TickReport.h"

#include <memory>

namespace simulation {

/// What all the collaborators of one `Sim` work with.
struct SimContext {
    /// The tick of something that has not happened in this game.
    static constexpr int LONG_AGO = -1000000;

    explicit SimContext(const SimConfig& simConfig) : config(simConfig) {}

    const SimConfig& config;
    std::shared_ptr<const Level> level;
    int currentTick = -1;
    /// Every draw happens at a fixed point of the tick, even when its outcome cannot matter: peers count on that.
    zintar::util::Random random;
    /// Draws only the extra bubbles of rows coming in.
    zintar::util::Random personalRandom;
    TickReport report;
};

} // namespace simulation
