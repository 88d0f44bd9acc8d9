/*
 * Fills a puzzle profile with seven puzzles at two stars each, the seventh marked as the last,
 * plus avatar and coins.
 */
#include "support/monkey/Profiles.h"

#include "models/user_profile/PuzzleModeModule.h"

namespace support {

void midwayProfile(models::PuzzleModeModule& puzzle) {
    constexpr int WON = 7;
    puzzle.setAvatar("archie");
    for (int id = 1; id <= WON; ++id) {
        puzzle.setPuzzleStars("normal", id, 2);
    }
    puzzle.setLastPuzzle("normal", WON);
    puzzle.setCoins(3000);
}

} // namespace support
