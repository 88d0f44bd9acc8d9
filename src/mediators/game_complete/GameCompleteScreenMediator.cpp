/*
 * Fills the lineup before a race and the results after it from the current game mode's players,
 * and works out the lineup's title. setState only stores the state; onShow reads it, so the state
 * has to be set before the screen is shown. Closing either view goes out as a topic of its own.
 */
#include "mediators/game_complete/GameCompleteScreenMediator.h"

#include "app/Publisher.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/PuzzleDatabase.h"
#include "models/game_modes/GameMode.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/player_stats/PlayerStatsSet.h"

namespace mediators {

using app::Publisher;
using views::GameCompleteScreen;
using zintar::localization::Locale;

namespace {

constexpr int TEXT_NORMAL_TITLE = 1300;
constexpr int TEXT_HARD_TITLE = 1301;
constexpr int TEXT_BONUS_TITLE = 1302;

GameCompleteScreen::Players currentPlayers() {
    GameCompleteScreen::Players players;
    for (const auto& player : models::Models::gameMode().players()) {
        // The pointers are borrowed: the game mode's list keeps the players.
        players.push_back(player.get());
    }
    return players;
}

} // namespace

GameCompleteScreenMediator::GameCompleteScreenMediator(GameCompleteScreen& view) : MediatorOf(view) {
    listen(GameCompleteScreen::GAME_COMPLETE_CLOSE_CLICKED,
           [] { Publisher::send(Publisher::GAME_COMPLETE_CLOSE_CLICKED); });
    listen(GameCompleteScreen::GAME_INTRO_CLOSE_CLICKED, [] { Publisher::send(Publisher::GAME_INTRO_CLOSE_CLICKED); });
}

void GameCompleteScreenMediator::createCharacters(const Atlases& atlases) {
    view().createCharacters(atlases);
}

void GameCompleteScreenMediator::setState(std::string_view state) {
    // Copied into a string, so the caller's text need not outlive the call.
    _screenState = state;
}

void GameCompleteScreenMediator::onShow() {
    // Any other state, such as the empty one at the start, fills in nothing.
    if (_screenState == SCREEN_COMPLETE) {
        view().showStats(models::Models::playerStats().list(), currentPlayers());
    } else if (_screenState == SCREEN_INTRO) {
        view().showLineup(currentPlayers());
        view().setTitle(lineupTitle());
    }
}

std::string GameCompleteScreenMediator::lineupTitle() {
    if (models::Models::instance().getGameMode() != models::GM_PUZZLE) {
        return "Welcome!";
    }
    const models::PuzzleMode& puzzle = models::Models::puzzleMode();
    const std::string& group = puzzle.currentPuzzleGroup();
    // The index counts from 0 and the title from 1.
    const int n = models::Models::puzzleDB().getPuzzleIndexByLevelId(group, puzzle.currentPuzzleId()) + 1;
    if (group == "hard") {
        // Hard puzzles number on after the normal ones: with 100 normal puzzles, the third hard
        // one has n = 3 and reads 103.
        const auto normal = static_cast<int>(models::Models::puzzleDB().list("normal").size());
        return Locale::text(TEXT_HARD_TITLE) + " " + std::to_string(n + normal);
    }
    if (group == "bonus") {
        return Locale::text(TEXT_BONUS_TITLE);
    }
    return Locale::text(TEXT_NORMAL_TITLE) + " " + std::to_string(n);
}

} // namespace mediators
