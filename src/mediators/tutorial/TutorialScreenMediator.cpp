/*
 * Pauses the puzzle race while a hint message shows, and resumes it when the message goes. The
 * constructor connects the view's events and the race's topics, so handlers can run before the
 * view is loaded or shown, and several check for that. `_tutorialVisible` ties the handlers
 * together: the shown handler sets it along with the pause, and the hidden handler, which onHide
 * also runs, clears it along with the release.
 */
#include "mediators/tutorial/TutorialScreenMediator.h"

#include "app/Publisher.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "simulation/Sim.h"

namespace mediators {

using app::Publisher;
using models::Models;
using views::TutorialScreen;

namespace {

// A change with none of these bits set is not passed to the view.
constexpr int CHANGES_WORTH_READING = simulation::ChangeMask::NON_GRID_BUBBLE | simulation::ChangeMask::GRID_CHANGED |
                                      simulation::ChangeMask::CANNON_MOVED;
constexpr int ABILITIES_LEVEL = 2;

bool inPuzzleRace() {
    return Models::instance().getGameMode() == models::GM_PUZZLE;
}

} // namespace

TutorialScreenMediator::TutorialScreenMediator(TutorialScreen& view) : MediatorOf(view) {
    listen(TutorialScreen::MESSAGE_SHOWN, this, &TutorialScreenMediator::onMessageShown);
    listen(TutorialScreen::MESSAGE_HIDDEN, this, &TutorialScreenMediator::onMessageHidden);
    listen(TutorialScreen::TUTORIAL_ENABLE_SEND, this, &TutorialScreenMediator::onEnableSend);
    subscribe(Publisher::MODEL_SIM_CHANGED, this, &TutorialScreenMediator::onSimChanged);
    subscribe(Publisher::GAME_SCREEN_READY, this, &TutorialScreenMediator::onGameScreenReady);
    subscribe(Publisher::GAME_SCREEN_ASSEMBLED, this, &TutorialScreenMediator::onGameScreenAssembled);
}

void TutorialScreenMediator::onMessageShown() {
    // With a pause already held, a further message adds none, so a run of messages needs just one
    // release.
    if (!inPuzzleRace() || _tutorialVisible) {
        return;
    }
    Models::gameMode().setPaused(true);
    Publisher::send(Publisher::TUTORIAL_MESSAGE_SHOWN);
    _tutorialVisible = true;
}

void TutorialScreenMediator::onMessageHidden() {
    // The flag keeps the pause count balanced: a second report takes nothing off.
    if (!inPuzzleRace() || !_tutorialVisible) {
        return;
    }
    Models::gameMode().setPaused(false);
    Publisher::send(Publisher::TUTORIAL_MESSAGE_HIDDEN);
    _tutorialVisible = false;
}

void TutorialScreenMediator::onHide() {
    // The models go before the screens when the game is closed during a race.
    if (Models::isInitialized()) {
        // Leaving the stage in mid-message releases the pause as a normal hide would; with none
        // held, this returns at once.
        onMessageHidden();
    }
}

void TutorialScreenMediator::onSimChanged(simulation::Sim& sim) {
    if (!view().isLoaded() || !view().isShown()) {
        return;
    }
    if ((sim.changedMask() & CHANGES_WORTH_READING) != 0 && sim.id() == models::PID_USER) {
        view().mainSimChanged(sim);
    }
}

void TutorialScreenMediator::onGameScreenReady() {
    if (!view().isShown()) {
        return;
    }
    // The timer starts in every game mode; the checks below limit only the forced ability.
    view().startTimer();
    if (!inPuzzleRace() || view().getLevel() != ABILITIES_LEVEL) {
        return;
    }
    // The first ability of the race is the set's second one, so that its hint can follow.
    const std::vector<int>& abilities = Models::puzzleMode().getUserAbilities();
    // A set of {7, 9} forces 9, while a set of none or one has no second entry and forces nothing.
    if (abilities.size() > 1) {
        Models::gameMode().forceNextAbility(models::PID_USER, abilities[1]);
    }
}

void TutorialScreenMediator::onGameScreenAssembled() {
    if (view().isShown()) {
        view().screenAssembled();
    }
}

void TutorialScreenMediator::onEnableSend() {
    Models::gameMode().enableBubbleSending(true);
}

} // namespace mediators
