/*
 * Shows the tutorial overlay for early puzzles and takes it away again. handlerSetupTutorial tests
 * the mode, the group, the puzzle's number and its stars, and does nothing unless all of them fit;
 * the relays pass the overlay's messages on as signals.
 */
#include "contexts/TutorialComponent.h"

#include "app/Publisher.h"
#include "mediators/tutorial/TutorialScreenMediator.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "models/user_profile/PuzzleModeModule.h"

namespace contexts {

using models::Models;

void TutorialComponent::onInit() {
    relay(app::Publisher::TUTORIAL_MESSAGE_SHOWN, SIGNAL_TUTORIAL_MSG_SHOWN);
    relay(app::Publisher::TUTORIAL_MESSAGE_HIDDEN, SIGNAL_TUTORIAL_MSG_HIDDEN);
    context().registerScreenType<views::TutorialScreen, mediators::TutorialScreenMediator>(SCREEN, LAYER_OVERLAY);
    registerHandler(HANDLER_SETUP_TUTORIAL, &TutorialComponent::handlerSetupTutorial);
    registerHandler(HANDLER_HIDE_TUTORIAL, &TutorialComponent::handlerHideTutorial);
}

void TutorialComponent::handlerSetupTutorial() {
    if (Models::instance().getGameMode() != models::GM_PUZZLE) {
        return;
    }
    // The race's own group: the profile's last one may be another.
    const models::PuzzleMode& race = Models::puzzleMode();
    if (race.currentPuzzleGroup() != models::PUZZLE_GROUP_NORMAL) {
        return;
    }
    const int id = race.currentPuzzleId();
    // Puzzle 3 without a star gets the hints; puzzle 3 with one star, or puzzle 5, does not.
    if (id < FIRST_TUTORIAL_PUZZLE || id > LAST_TUTORIAL_PUZZLE ||
        Models::puzzleModule().getPuzzleStars(models::PUZZLE_GROUP_NORMAL, id) != 0) {
        return;
    }
    // Set up before the race starts, so that the overlay has loaded ahead of the race screen.
    context().showScreen(SCREEN);
    // The puzzle's id goes to the screen's mediator, so this follows the call that shows the
    // screen.
    context().callMediatorFunction(SCREEN, &mediators::TutorialScreenMediator::setLevel, id);
}

void TutorialComponent::handlerHideTutorial() {
    // Races without hints may come here too, with no overlay to hide.
    if (context().isScreenShown(SCREEN)) {
        context().hideScreen(SCREEN);
    }
}

} // namespace contexts
