/*
 * Works out what a finished race pays and how it changes the puzzle's star record, without
 * touching the profile.
 */
#include "models/game_modes/RaceReward.h"

#include "models/Puzzle.h"
#include "models/game_modes/PuzzleRules.h"
#include "models/player_stats/PlayerStatsSet.h"

namespace models {
namespace {

constexpr int BONUS_RACE_COINS_PER_BUBBLE = 5;

} // namespace

RaceReward rewardFor(const RaceOutcome& outcome, const Puzzle& puzzle, std::string_view group, int storedStars) {
    const bool isBonusRace = group == PUZZLE_GROUP_BONUS;
    // A bonus race ignores the stored stars, so it can pay its full-star bonus each time.
    const int previous = isBonusRace ? 0 : storedStars;

    Earnings earnings{.coinPopped = outcome.bubblesCleared, .gemPopped = outcome.gemsCollected};
    // Otherwise the bonus is paid only when a race first reaches full stars. Any type but coins
    // pays in gems.
    if (previous < PlayerStatsSet::MAX_STARS && outcome.stars == PlayerStatsSet::MAX_STARS) {
        (puzzle.bonusType == CURRENCY_COINS ? earnings.coinBonus : earnings.gemBonus) = puzzle.bonus;
    }
    if (isBonusRace) {
        // 12 bubbles pay 60 coins; gems are not multiplied.
        earnings.coinPopped *= BONUS_RACE_COINS_PER_BUBBLE;
        return {.earnings = earnings, .starsRating = RaceReward::UNRATED};
    }
    // A stored best of 0 and 2 new stars earn 2 and unlock the next puzzle. From a best of 1, 3
    // stars earn 2 and unlock nothing.
    return {
        .earnings = earnings,
        .starsRating = outcome.stars,
        .starsEarned = outcome.stars - previous,
        .unlockNext = previous == 0 && outcome.stars > 0,
    };
}

} // namespace models
