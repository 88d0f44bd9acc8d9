/*
 * Feeds the map screen from the saved profile, the puzzle lists and the last race, and publishes
 * the player's choices as topics. onShow presents the race's earnings and stars, then clears the
 * race; onResultsDismissed later decides whether the game has just been completed. A profile
 * change runs refresh, which brings avatar, counters, puzzles and mascots up to date. A choice of
 * mode is stored through the profile's puzzle module, from which refresh takes the group.
 */
#include "mediators/map/MapScreenMediator.h"

#include "app/Config.h"
#include "controls/map/AbilitySet.h"
#include "controls/map/AvatarButton.h"
#include "controls/map/MascotSelect.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "platform/Host.h"

#include <algorithm>

namespace mediators::map {

namespace {

using app::Publisher;
using models::Models;
using views::map::MapScreen;

} // namespace

MapScreenMediator::MapScreenMediator(MapScreen& view)
    : MediatorOf(view), _defaultGroup(app::Config::at("user.profile.puzzle.default_puzzle_group").text()) {
    listen(controls::map::PuzzleButton::PUZZLE_SELECTED, this, &MapScreenMediator::onPuzzleSelected);
    listen(MapScreen::START_CLICKED, this, &MapScreenMediator::onStartClicked);
    listen(MapScreen::NORMAL_MODE_SELECTED, this, &MapScreenMediator::onNormalModeSelected);
    listen(MapScreen::HARD_MODE_SELECTED, this, &MapScreenMediator::onHardModeSelected);
    listen(MapScreen::RESULTS_DISMISSED, this, &MapScreenMediator::onResultsDismissed);
    listen(controls::map::MascotSelect::MASCOT_SELECTED, [](const controls::map::MascotChoice& choice) {
        Publisher::send_p(Publisher::PUZZLE_MASCOT_CHANGED, choice.id);
    });
    listen(controls::map::AbilitySet::ABILITY_SET_SELECTED,
           [](int abilitySetId) { Publisher::send_p(Publisher::PUZZLE_ABILITY_CHANGED, abilitySetId); });
    listen(controls::map::AvatarButton::AVATAR_SELECTED,
           [](const std::string& avatar) { Publisher::send_p(Publisher::PUZZLE_AVATAR_SELECTED, avatar); });
    listen(MapScreen::RATE_GAME_CLICKED, [] { Publisher::send(Publisher::PUZZLE_RATE_GAME_CLICKED); });
    subscribe(Publisher::MODEL_USER_PROFILE_CHANGED, [this] { refresh(false); });
}

void MapScreenMediator::onLoadComplete() {
    view().selectMascot(Models::puzzleModule().lastUsedMascot());
}

std::string MapScreenMediator::group() const {
    const std::string& saved = Models::puzzleModule().lastPuzzleGroup();
    return !saved.empty() && Models::puzzleDB().hasPuzzleGroup(saved) ? saved : _defaultGroup;
}

void MapScreenMediator::refresh(bool instantUpdate) {
    MapScreen& map = view();
    // A profile change can arrive before the screen has loaded. It is dropped here, and onShow
    // refreshes again.
    if (!map.isLoaded()) {
        return;
    }
    const models::PuzzleModeModule& user = Models::puzzleModule();
    const std::string shown = group();
    map.updateAvatar(user.avatar());
    map.updateStatBar(user.coins(), user.premiumCoins(), instantUpdate);
    const auto& puzzles = Models::puzzleDB().list(shown);
    // The map is set up only when the group differs from the one on display, and only then is the
    // last puzzle passed along. Otherwise the existing puzzles are just updated.
    if (map.currentMode() != shown) {
        map.setupMap(shown, Models::missionDB().list(shown), puzzles);
        map.updatePuzzles(puzzles, user, user.lastPuzzle());
    } else {
        map.updatePuzzles(puzzles, user);
    }
    // The mascots go by the stars of the normal group, so the stars earned count as 0 while
    // another group is shown.
    const int starsEarned = shown == views::map::GROUP_NORMAL ? Models::puzzleMode().starsEarned() : 0;
    map.updateMascots(user.getPuzzleStarCount(views::map::GROUP_NORMAL), starsEarned);
}

void MapScreenMediator::onShow() {
    MapScreen& map = view();
    models::PuzzleMode& race = Models::puzzleMode();
    map.updateStatBarEarnings(race.lastCoinBonus() + race.lastCoinPopped(), race.lastGemBonus() + race.lastGemPopped());
    refresh(true);
    const std::string shown = group();
    // A second pass after refresh, now with the race's current puzzle and whether to unlock the
    // next one.
    map.updatePuzzles(Models::puzzleDB().list(shown), Models::puzzleModule(), race.currentPuzzleId(),
                      race.unlockNext());
    map.showResults({.coinPopped = race.lastCoinPopped(),
                     .coinBonus = race.lastCoinBonus(),
                     .gemPopped = race.lastGemPopped(),
                     .gemBonus = race.lastGemBonus()},
                    race.starsRating());
    // The chance is only drawn when it can matter.
    const double chance = map.airshipChance(shown);
    // A race without stars brings no airship. At a chance of 0.25, a draw of 0.2 shows it and one
    // of 0.25 does not.
    if (race.starsRating() > 0 && chance > 0 && platform::random() < chance) {
        map.showAirship();
    }
    // Kept for onResultsDismissed, because clear comes next and has to follow every use of the
    // race above.
    _lastStarsEarned = race.starsEarned();
    race.clear();
}

void MapScreenMediator::onPuzzleSelected(const controls::map::PuzzleSelection& selection) {
    // The view decides, given the premium coins, whether the selection stands; a refused one is
    // not published.
    if (view().selectPuzzle(selection.puzzleGroup, selection.id, Models::puzzleModule().premiumCoins())) {
        Publisher::send_p(Publisher::PUZZLE_LEVEL_CHANGED, app::PuzzleChoice{selection.puzzleGroup, selection.id});
    }
}

void MapScreenMediator::onStartClicked(const app::PuzzleChoice& choice) {
    Publisher::send_p(Publisher::PUZZLE_START_CLICKED, choice);
}

void MapScreenMediator::onNormalModeSelected() {
    // The size doubles as the id of the last puzzle, so 100 normal puzzles give 100. This relies
    // on ids that run from 1 without gaps.
    const auto count = static_cast<int>(Models::puzzleDB().list(views::map::GROUP_NORMAL).size());
    Models::puzzleModule().setLastPuzzle(views::map::GROUP_NORMAL, count);
}

void MapScreenMediator::onHardModeSelected(bool goToEnd) {
    int id = 1;
    if (goToEnd) {
        // Takes the highest id, not the size, so order and gaps do not matter: ids 3, 7 and 5 give
        // 7. An empty list leaves 1.
        for (const models::Puzzle& puzzle : Models::puzzleDB().list(views::map::GROUP_HARD)) {
            id = std::max(id, puzzle.id);
        }
    }
    Models::puzzleModule().setLastPuzzle(views::map::GROUP_HARD, id);
}

void MapScreenMediator::onResultsDismissed() {
    MapScreen& map = view();
    map.releaseEarnings();
    const models::PuzzleMode& race = Models::puzzleMode();
    const models::PuzzleModeModule& user = Models::puzzleModule();
    const auto normalCount = static_cast<int>(Models::puzzleDB().list(views::map::GROUP_NORMAL).size());
    // The stars earned come from the copy made in onShow, since the race has been cleared by now.
    const views::map::Closing closing = views::map::closingAfterDismissal(
        race.lastPuzzleGroup(), _lastStarsEarned, user.getPuzzleStarCount(views::map::GROUP_NORMAL), normalCount,
        race.lastPuzzleId(), map.endGameAfterPuzzleId());
    if (closing != views::map::Closing::None) {
        // Set to zero so that a second dismissal does not count the same stars again. On this path
        // the dismissal topic is not sent.
        _lastStarsEarned = 0;
        map.gameComplete(closing == views::map::Closing::Complete);
        return;
    }
    Publisher::send(Publisher::PUZZLE_RESULTS_DISMISSED);
}

void MapScreenMediator::restoreMenu() {
    view().restoreMenu();
}

void MapScreenMediator::requestStartGame() {
    view().startGame();
}

void MapScreenMediator::showRateAppButton() {
    view().showRateAppButton(true);
}

void MapScreenMediator::hideRateAppButton() {
    view().showRateAppButton(false);
}

void MapScreenMediator::gameComplete(bool hasFullStars) {
    // Lets the flow show the same ending that onResultsDismissed can reach by itself.
    view().gameComplete(hasFullStars);
}

} // namespace mediators::map
