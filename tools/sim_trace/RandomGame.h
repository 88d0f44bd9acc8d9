#pragma once

#include "sim_trace/Scenario.h"

#include <cstdint>

namespace sim_trace {

/// A made-up game of a few thousand ticks on any level of the configuration: aims (some beyond the cannon's reach),
/// fires, swaps, batches of incoming bubbles of every code, forced abilities and changes of target, at random ticks.
/// The same seed gives the same game on every machine. Throws for a seed that the seeded generator cannot take (0 or
/// its modulus) and for a configuration without levels.
Scenario randomGame(std::shared_ptr<const simulation::SimConfig> config, std::int32_t seed);

} // namespace sim_trace
