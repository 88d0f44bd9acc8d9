#pragma once

#include <string_view>

namespace models {

struct Puzzle;

/// How the user did in one race.
struct RaceOutcome {
    int stars = 0;
    int bubblesCleared = 0;
    int gemsCollected = 0;
};

/// What a race paid.
struct Earnings {
    int coinPopped = 0;
    int coinBonus = 0;
    int gemPopped = 0;
    int gemBonus = 0;

    bool operator==(const Earnings&) const = default;
};

/// What a finished puzzle race is worth.
struct RaceReward {
    /// The `starsRating` of a bonus race, which is not rated.
    static constexpr int UNRATED = -1;

    Earnings earnings;
    int starsRating = 0;
    /// Over the stored best, so below 0 after a worse race.
    int starsEarned = 0;
    bool unlockNext = false;

    bool operator==(const RaceReward&) const = default;
};

RaceReward rewardFor(const RaceOutcome& outcome, const Puzzle& puzzle, std::string_view group, int storedStars);

} // namespace models
