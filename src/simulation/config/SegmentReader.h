#pragma once

#include "foundation/config/ConfigNode.h"
#include "simulation/config/MapSegment.h"

namespace simulation {

struct Level;
struct SimConfig;

/// Reads the "map_segments" of a level that has its length and colours, adding the upside-down copies.
/// Refuses segments from which a map could be stacked whose long and short rows do not alternate.
std::vector<MapSegment> loadMapSegments(const zintar::config::ConfigNode& list, const Level& level,
                                        const SimConfig& config);

} // namespace simulation
