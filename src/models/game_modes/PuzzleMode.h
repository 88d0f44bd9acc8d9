#pragma once

#include "models/game_modes/GameMode.h"
#include "models/game_modes/PuzzleRules.h"
#include "models/game_modes/RaceReward.h"

namespace models {

class PlayerStats;
class PuzzleModeModule;

/// The campaign's race against four rivals. It charges the ability set at the start, books stars, coins and gems at
/// the end, and keeps the results for the map to show. The profile must have its `PuzzleModeModule`.
class PuzzleMode : public GameMode {
public:
    /// The `starsRating` while there is no result to show.
    static constexpr int NO_RATING = -999;
    /// Asks `setLevel` for any puzzle of the group.
    static constexpr int RANDOM_PUZZLE = 0;

    explicit PuzzleMode(const ModeServices& services);

    /// Prepares the next race, for `initializeGame` to set up. Throws when there is no such puzzle.
    void setLevel(std::string_view puzzleGroup, int id);

    /// Stays after the race. Until the first `setLevel` it is the profile's last puzzle.
    int currentPuzzleId() const { return _currentPuzzleId; }
    /// Empty once the results are booked.
    const std::string& currentPuzzleGroup() const { return _currentGroup; }
    int currentLevelIndex() const;
    const std::string& music() const { return _music; }
    const std::vector<int>& getUserAbilities() const;
    const PuzzleRules& rules() const { return _rules; }

    // The results of the last race.

    /// It earned its puzzle's first stars.
    bool unlockNext() const { return _reward.unlockNext; }
    /// 0 to 3, `RaceReward::UNRATED` (-1) for a bonus race, or `NO_RATING`.
    int starsRating() const { return _reward.starsRating; }
    /// Over the stored best, so below 0 after a worse race; -1 while there is no result.
    int starsEarned() const { return _reward.starsEarned; }
    int lastCoinPopped() const { return _reward.earnings.coinPopped; }
    int lastCoinBonus() const { return _reward.earnings.coinBonus; }
    int lastGemPopped() const { return _reward.earnings.gemPopped; }
    int lastGemBonus() const { return _reward.earnings.gemBonus; }
    const std::string& lastPuzzleGroup() const { return _lastGroup; }
    int lastPuzzleId() const { return _lastPuzzleId; }
    /// True from the start of a race until it earns a star, so leaving counts as losing.
    bool didPlayerLose() const { return _playerLost; }
    /// Marks the stars as shown. The earnings stay.
    void clear();

    static int countGemsGranted(const PlayerStats& stats);

private:
    static constexpr RaceReward NO_REWARD{.starsRating = NO_RATING, .starsEarned = -1};

    void gameStarted();
    void gameOver();
    void book(const Puzzle& puzzle);
    const Puzzle& findPuzzle(std::string_view group, int id) const;
    bool hasValidAbilitySet() const;
    PuzzleModeModule& progress() const;

    PuzzleRules _rules;
    const Puzzle* _currentPuzzle = nullptr;
    int _currentPuzzleId;
    std::string _currentGroup;
    std::string _music;
    RaceReward _reward = NO_REWARD;
    int _lastPuzzleId = 0;
    std::string _lastGroup;
    bool _playerLost = false;
};

} // namespace models
