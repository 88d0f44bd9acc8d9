#pragma once

namespace simulation {

class Grid;
struct Prediction;
struct SimConfig;

/// Fills a prediction's output from its input: marches the shot from wall to wall until a bubble or the ceiling stops
/// it, and picks the cell where it rests. Every peer repeats this, so the order of its operations and tests is fixed.
void predictPath(Prediction& prediction, const SimConfig& config, const Grid& grid);

} // namespace simulation
