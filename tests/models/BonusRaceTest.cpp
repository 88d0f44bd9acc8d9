#include "app/Config.h"
#include "models/Ids.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "support/models/ModelWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using models::Models;

/// The pace of a practised hand, about 35 shots a minute, as the balance tool races it.
constexpr double PRACTISED_SKILL = 0.55;
constexpr int BONUS_PUZZLES = 5;
constexpr int RACES = 2 * BONUS_PUZZLES;

// Each bubble of the airship's race pays five coins and every win its gem bonus, and the airship follows one win in
// four or five, so an over-rich field outweighs the whole line. A practised hand should take home about one coin set
// and a few gems, less than the gem set.
TEST(BonusRace, PaysAPractisedHandAboutOneCoinSetAndAFewGems) {
    support::ModelWorld world;
    int coins = 0;
    int gems = 0;
    for (int race = 0; race < RACES; ++race) {
        world.startPuzzle(models::PUZZLE_GROUP_BONUS, 1 + race % BONUS_PUZZLES);
        Models::instance().setSimAIControlled(models::PID_USER, PRACTISED_SKILL);
        world.runToEnd();
        const models::PuzzleMode& mode = Models::puzzleMode();
        coins += mode.lastCoinPopped() + mode.lastCoinBonus();
        gems += mode.lastGemPopped() + mode.lastGemBonus();
    }
    const std::vector<app::ConfigNode> sets = app::Config::at("puzzle_mode.ability_sets").items();
    const double coinSet = sets.at(1)["cost"].integer();
    const double gemSet = sets.at(2)["cost"].integer();
    EXPECT_GE(coins / double{RACES}, 0.75 * coinSet);
    EXPECT_LE(coins / double{RACES}, 1.5 * coinSet);
    EXPECT_GE(gems / double{RACES}, 2);
    EXPECT_LT(gems / double{RACES}, 0.8 * gemSet);
}

} // namespace
