#pragma once

namespace zintar::util {
class Random;
}

namespace simulation {

class Board;
struct Level;

/// Ties each group that hangs in mid-air to the nearest bubble above it with a string of random bubbles.
/// A group with nothing above it is left to drop with the next shot.
void fillGaps(Board& board, const Level& level, zintar::util::Random& random);

} // namespace simulation
