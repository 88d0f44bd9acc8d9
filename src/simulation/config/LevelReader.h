#pragma once

#include "foundation/config/ConfigNode.h"
#include "simulation/config/LevelDB.h"

namespace simulation {

struct SimConfig;

/// Reads "levels" and "send_bubbles" of the "sim" group, for a configuration that has its settings and bubble types.
LevelDB loadLevels(const zintar::config::ConfigNode& sim, const SimConfig& config);

} // namespace simulation
