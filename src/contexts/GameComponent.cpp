/*
 * Connects the game mode to the race screen and the results screen. Requests arrive as handlers
 * and go straight to the game mode; its answers come back as published topics, and these move the
 * screens and send the signals. The screens are therefore changed by what the model reports, not
 * by the handlers. The results screen serves twice, as the intro before the race and as the
 * results after it, so it stays loaded in between.
 */
#include "contexts/GameComponent.h"

#include "app/Publisher.h"
#include "display/ScreenManager.h"
#include "mediators/game/GameCompleteFlow.h"
#include "mediators/game/GameScreenMediator.h"
#include "mediators/game_complete/GameCompleteScreenMediator.h"
#include "models/Models.h"
#include "models/game_modes/GameMode.h"
#include "views/game/GameScreen.h"
#include "views/game_complete/GameCompleteScreen.h"

namespace contexts {

using app::Publisher;
using mediators::GameCompleteFlow;
using mediators::GameScreenMediator;

void GameComponent::onInit() {
    registerScreens();

    // The janitor holds these subscriptions, and the base dispose cleans them up.
    janitor().subscribe(Publisher::GAME_SCREEN_READY, this, &GameComponent::onGameScreenReady);
    janitor().subscribe(Publisher::GAME_SCREEN_LOADED, this, &GameComponent::onGameScreenLoaded);
    janitor().subscribe(Publisher::GAME_COMPLETE_CLOSE_CLICKED, this, &GameComponent::onGameCompleteCloseClicked);
    janitor().subscribe(Publisher::GAME_INTRO_CLOSE_CLICKED, this, &GameComponent::onGameIntroCloseClicked);
    janitor().subscribe(Publisher::MODEL_GAME_INIT, this, &GameComponent::onGameInit);
    janitor().subscribe(Publisher::MODEL_GAME_SYNC_COMPLETE, this, &GameComponent::onSyncComplete);
    relay(Publisher::MODEL_GAME_START, SIGNAL_GAME_START);
    janitor().subscribe(Publisher::MODEL_GAME_PAUSE, this, &GameComponent::onPause);
    janitor().subscribe(Publisher::MODEL_GAME_CANCELLED, this, &GameComponent::onCancelled);
    janitor().subscribe(Publisher::MODEL_ALL_GAMES_OVER, this, &GameComponent::onAllGamesOver);
    janitor().subscribe(Publisher::APP_DEACTIVATED, this, &GameComponent::onDeactivated);

    registerHandler(HANDLER_START_GAME, &GameComponent::handlerStartGame);
    registerHandler(HANDLER_PAUSE_GAME, &GameComponent::handlerPauseGame);
    registerHandler(HANDLER_UNPAUSE_GAME, &GameComponent::handlerUnpauseGame);
    registerHandler(HANDLER_CANCEL_GAME, &GameComponent::handlerCancelGame);
}

void GameComponent::registerScreens() {
    context().registerScreenType<views::GameScreen, GameScreenMediator>(SCREEN_GAME, LAYER_BASE);
    context().registerScreenType<views::GameCompleteScreen, mediators::GameCompleteScreenMediator>(SCREEN_GAME_COMPLETE,
                                                                                                   LAYER_BASE);
}

void GameComponent::handlerStartGame() {
    models::Models::gameMode().initializeGame();
}

void GameComponent::handlerPauseGame() {
    models::Models::gameMode().setPaused(true);
}

void GameComponent::handlerUnpauseGame() {
    models::Models::gameMode().setPaused(false);
}

void GameComponent::handlerCancelGame() {
    models::Models::gameMode().cancelGame();
}

void GameComponent::onGameScreenReady() {
    models::Models::gameMode().setReady();
}

// The race screen has to exist before initGame is called, because callMediatorFunction throws when
// it finds no mediator. It need not have loaded, since that call does not wait.
void GameComponent::onSyncComplete() {
    context().loadScreen(SCREEN_GAME_COMPLETE);
    context().createScreenIfNeeded(SCREEN_GAME);
    context().callMediatorFunction(SCREEN_GAME, &GameScreenMediator::initGame);
    context().showScreen(SCREEN_GAME);
}

void GameComponent::onGameScreenLoaded() {
    if (context().getScreen(SCREEN_GAME_COMPLETE) && context().getScreen(SCREEN_GAME)) {
        showGameComplete(GameCompleteFlow::SCREEN_INTRO);
    }
    // Sent even if the intro could not be shown, so the flow does not depend on the results
    // screen.
    context().sendSignal(SIGNAL_GAME_READY);
}

// Dereferences the race screen unchecked, so callers first make sure that both screens exist. The
// characters come from the race screen's small atlases and are created before the state is set and
// the screen shown.
void GameComponent::showGameComplete(std::string_view state) {
    auto& game = static_cast<views::GameScreen&>(*context().getScreen(SCREEN_GAME));
    context().callMediatorFunction(SCREEN_GAME_COMPLETE, &GameCompleteFlow::createCharacters,
                                   game.getSmallCharacterTextureAtlases());
    context().callMediatorFunction(SCREEN_GAME_COMPLETE, &GameCompleteFlow::setState, state);
    context().showScreen(SCREEN_GAME_COMPLETE);
}

void GameComponent::onGameIntroCloseClicked() {
    if (!context().getScreen(SCREEN_GAME)) {
        return;
    }
    // Kept loaded for the results.
    context().hideScreen(
        SCREEN_GAME_COMPLETE,
        [this] {
            // The race screen may have been removed while the intro animated out, for example by a
            // cancel, so it is looked up again.
            if (context().getScreen(SCREEN_GAME)) {
                context().callMediatorFunction(SCREEN_GAME, &GameScreenMediator::animateComponentsIn);
            }
        },
        true);
}

// Runs in sequence: the results leave first, then the race screen, and only then is the signal
// sent.
void GameComponent::onGameCompleteCloseClicked() {
    hideAndRemove(
        SCREEN_GAME_COMPLETE,
        [this] { hideAndRemove(SCREEN_GAME, [this] { context().sendSignal(SIGNAL_GAME_HIDDEN); }, true); }, true);
}

void GameComponent::onGameInit() {
    // A race screen still up from an earlier game goes before the new one needs it. No signal is
    // sent, as the flow is not leaving the race.
    if (context().isScreenShown(SCREEN_GAME)) {
        hideAndRemove(SCREEN_GAME, {}, true);
    }
}

void GameComponent::onPause(bool paused) {
    context().sendSignal(paused ? SIGNAL_GAME_PAUSED : SIGNAL_GAME_UNPAUSED);
}

void GameComponent::onCancelled() {
    // Both screens go without an animation, and the signal waits for the race screen alone.
    hideAndRemove(SCREEN_GAME_COMPLETE, {}, false);
    hideAndRemove(SCREEN_GAME, [this] { context().sendSignal(SIGNAL_GAME_HIDDEN); }, false);
}

void GameComponent::onAllGamesOver() {
    if (context().getScreen(SCREEN_GAME_COMPLETE) && context().getScreen(SCREEN_GAME)) {
        showGameComplete(GameCompleteFlow::SCREEN_COMPLETE);
    }
    context().sendSignal(SIGNAL_GAME_OVER);
}

void GameComponent::onDeactivated() {
    if (context().isScreenShown(SCREEN_GAME)) {
        context().sendSignal(SIGNAL_GAMEPLAY_DEACTIVATE);
    }
}

void GameComponent::hideAndRemove(std::string_view screen, BaseContext::Callback callback, bool animate) {
    context().hideScreen(
        screen,
        [this, name = std::string(screen), callback = std::move(callback)] {
            // The hide may already have removed the screen, depending on the configuration. An
            // empty callback is allowed.
            if (context().getScreen(name)) {
                context().screenManager().removeScreen(name);
            }
            if (callback) {
                callback();
            }
        },
        false, animate);
}

} // namespace contexts
