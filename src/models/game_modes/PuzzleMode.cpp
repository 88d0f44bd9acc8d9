/*
 * Runs a puzzle race from the choice of puzzle to the payout. setLevel must come first: it
 * resolves the puzzle, seats the players and resets the results. The game start event then charges
 * the ability set, and the event for the end of all games works out the reward, pays it into the
 * profile and forgets the current puzzle. Results stay readable until the next race replaces them
 * or clear resets the star part.
 */
#include "models/game_modes/PuzzleMode.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "foundation/util/Error.h"
#include "foundation/util/Numbers.h"
#include "models/PuzzleDatabase.h"
#include "models/game_modes/PuzzleLineup.h"
#include "models/player_stats/PlayerStatsSet.h"
#include "models/synchronizers/SinglePlayerSynchronizer.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "models/user_profile/UserProfile.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace models {
namespace {

using app::Publisher;

/// A stored balance can be any number, so the sum is taken wide.
int balanceAfter(int balance, std::int64_t change) {
    // A balance of 30 less a cost of 50 gives 0, and a sum beyond the int range stops at its
    // maximum.
    return static_cast<int>(std::clamp<std::int64_t>(balance + change, 0, std::numeric_limits<int>::max()));
}

} // namespace

PuzzleMode::PuzzleMode(const ModeServices& services)
    : GameMode(SEAT_COUNT, std::make_unique<SinglePlayerSynchronizer>(services.simConfig.deltaTime()), services),
      _rules(app::Config::at("puzzle_mode")),
      _currentPuzzleId(progress().lastPuzzle()) {
    janitor().subscribe(Publisher::MODEL_GAME_START, this, &PuzzleMode::gameStarted);
    janitor().subscribe(Publisher::MODEL_ALL_GAMES_OVER, this, &PuzzleMode::gameOver);
}

void PuzzleMode::setLevel(std::string_view puzzleGroup, int id) {
    const Puzzle& puzzle = findPuzzle(puzzleGroup, id);
    // The puzzle and the lineup are the steps that can throw for a bad choice, so they come before
    // any member changes.
    const PuzzleLineup lineup(puzzle, puzzleGroup, _rules, progress(), services().storeItemDB);

    // Earnings go back to zero, but unlockNext carries over, so an unlock not yet cleared survives
    // the choice of another puzzle.
    _reward = {.starsRating = NO_RATING, .starsEarned = NO_REWARD.starsEarned, .unlockNext = _reward.unlockNext};
    _playerLost = false;
    _currentPuzzle = &puzzle;
    // Taken from the puzzle and not from the argument, which may be RANDOM_PUZZLE.
    _currentPuzzleId = puzzle.id;
    _currentGroup = puzzleGroup;
    _music = puzzle.music;
    // Stores the fallback as well, so that the set charged at the start is the one whose abilities
    // are handed out here.
    if (!hasValidAbilitySet()) {
        progress().setLastUsedAbilitySet(0);
    }

    seedPlayers(puzzle.level);
    for (const auto& player : players()) {
        if (player->id() == PID_USER) {
            lineup.seatUser(*player, getUserAbilities());
        } else {
            lineup.seatRival(*player);
        }
    }
}

int PuzzleMode::currentLevelIndex() const {
    return services().puzzleDB.getPuzzleIndexByLevelId(_currentGroup, _currentPuzzleId);
}

const std::vector<int>& PuzzleMode::getUserAbilities() const {
    // Position 0 exists, because the rules refuse an empty list of sets.
    return _rules.abilitySets()[hasValidAbilitySet() ? progress().lastUsedAbilitySet() : 0].abilities;
}

// Resets unlockNext along with the star results, unlike setLevel, which keeps it.
void PuzzleMode::clear() {
    const Earnings earnings = _reward.earnings;
    _reward = NO_REWARD;
    _reward.earnings = earnings;
}

int PuzzleMode::countGemsGranted(const PlayerStats& stats) {
    double gems = 0;
    for (const auto& [type, count] : stats.destroyedTypes()) {
        gems += type->metaNumber("grant_gems") * count;
    }
    // Converted once, after the sum, so that fractions add up across types: 0.5 for each of 3
    // bubbles and 0.5 for 1 of another type make 2.
    return zintar::util::toInt(gems);
}

void PuzzleMode::gameStarted() {
    _playerLost = true;
    PuzzleModeModule& purse = progress();
    const AbilitySet* set = _rules.findAbilitySet(purse.lastUsedAbilitySet());
    // An unknown set, or one in some other currency, costs nothing.
    if (set && set->currency == CURRENCY_COINS) {
        purse.setCoins(balanceAfter(purse.coins(), -set->cost));
    } else if (set && set->currency == CURRENCY_GEMS) {
        purse.setPremiumCoins(balanceAfter(purse.premiumCoins(), -set->cost));
    }
}

void PuzzleMode::gameOver() {
    _playerLost = services().standings.playerStars(PID_USER) == 0;
    // No puzzle is set when the last one has been booked and setLevel has not run again. Only the
    // earnings are cleared then, so no race is paid twice.
    if (!_currentPuzzle) {
        _reward.earnings = {};
        return;
    }
    // Needs the current group, so it runs before the group is moved to the last results.
    book(*_currentPuzzle);
    _lastPuzzleId = _currentPuzzleId;
    _lastGroup = std::exchange(_currentGroup, {});
    _currentPuzzle = nullptr;
}

void PuzzleMode::book(const Puzzle& puzzle) {
    const PlayerStatsSet& standings = services().standings;
    const PlayerStats& stats = *standings.getPlayer(PID_USER);
    const RaceOutcome outcome{standings.playerStars(PID_USER), stats.bubbleCount(), countGemsGranted(stats)};

    PuzzleModeModule& saved = progress();
    // Reads the stored best before the new stars are saved below; the other way round, no race
    // would ever show a gain.
    _reward = rewardFor(outcome, puzzle, _currentGroup, saved.getPuzzleStars(_currentGroup, puzzle.id));
    const Earnings& earned = _reward.earnings;
    saved.setCoins(balanceAfter(saved.coins(), earned.coinPopped + earned.coinBonus));
    saved.setPremiumCoins(balanceAfter(saved.premiumCoins(), earned.gemPopped + earned.gemBonus));
    // Only an improvement is stored: 3 stars over a best of 2 are saved, 1 star is not. A bonus
    // race earns 0 here and leaves the record alone.
    if (_reward.starsEarned > 0) {
        saved.setPuzzleStars(_currentGroup, puzzle.id, outcome.stars);
    }
}

const Puzzle& PuzzleMode::findPuzzle(std::string_view group, int id) const {
    const PuzzleDatabase& puzzles = services().puzzleDB;
    // Since 0 asks for a random puzzle, a puzzle with that id cannot be asked for by id.
    const Puzzle* puzzle = id == RANDOM_PUZZLE ? puzzles.getRandomPuzzle(group) : puzzles.getPuzzleById(group, id);
    if (!puzzle) {
        throw zintar::util::Error(fmt::format("There is no puzzle {} in the group \"{}\"", id, group));
    }
    return *puzzle;
}

bool PuzzleMode::hasValidAbilitySet() const {
    const int position = progress().lastUsedAbilitySet();
    // Checks a position in the list, not an id: with three sets, 0 to 2 pass and -1 and 3 fail.
    return position >= 0 && position < std::ssize(_rules.abilitySets());
}

PuzzleModeModule& PuzzleMode::progress() const {
    return services().profile.getModule<PuzzleModeModule>();
}

} // namespace models
