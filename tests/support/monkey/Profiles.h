#pragma once

namespace models {
class PuzzleModeModule;
}

namespace support {

/// A player some way down the line: the first puzzles won, coins to hire kits with, a driver chosen.
void midwayProfile(models::PuzzleModeModule& puzzle);

} // namespace support
