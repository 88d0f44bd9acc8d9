/*
 * Builds the component set and the signal lists shared by the game's flows. The constructor
 * registers its own two handlers, adds the components and then wires signals to handler names, so
 * that one signal drives several components that do not know each other. The two backdrop handlers
 * change that wiring at run time, switching whether the credits bring the backdrop along.
 */
#include "contexts/SharedContext.h"

#include "contexts/BackdropComponent.h"
#include "contexts/CreditsComponent.h"
#include "contexts/GameComponent.h"
#include "contexts/LoadingSpinnerComponent.h"
#include "contexts/LoadingSplashComponent.h"
#include "contexts/MessageBoxComponent.h"
#include "contexts/MusicComponent.h"
#include "contexts/NotificationComponent.h"
#include "contexts/OptionsComponent.h"
#include "contexts/SavedGameComponent.h"
#include "contexts/SharedComponent.h"

namespace contexts {

SharedContext::SharedContext(app::App& app) : BaseContext(app) {
    registerSignalHandler(HANDLER_CREDITS_SHOW_BACKDROP, [this] { handlerCreditsShowBackdrop(); });
    registerSignalHandler(HANDLER_CREDITS_IGNORE_BACKDROP, [this] { handlerCreditsIgnoreBackdrop(); });
    addComponents();
    // Wiring comes last: a name with no function behind it is skipped when it is put into a list,
    // so a handler registered later would never run for that signal.
    wireSignals();
}

void SharedContext::addComponents() {
    addComponent<SharedComponent>();
    addComponent<LoadingSplashComponent>();
    addComponent<LoadingSpinnerComponent>();
    addComponent<GameComponent>();
    addComponent<BackdropComponent>();
    addComponent<MusicComponent>();
    // While the credits show, only the backdrop stays behind them.
    addComponent<CreditsComponent>(
        std::vector<std::string>{std::string(LAYER_OVERLAY), std::string(LAYER_OPTIONS), std::string(LAYER_BASE)});
    addComponent<MessageBoxComponent>();
    addComponent<NotificationComponent>();
    // The message box and the notifications must already have been added, since the accessors
    // dereference what they find by type.
    addComponent<OptionsComponent>(messageBoxComponent());
    addComponent<SavedGameComponent>(messageBoxComponent(), notificationComponent());
}

void SharedContext::wireSignals() {
    // Handlers run in the order listed. Startup comes first, so the saved sound switches are
    // applied before any music starts, and each load stands ahead of the handlers that show or
    // play.
    setSignalHandlers(SIGNAL_INIT, {HANDLER_STARTUP, HANDLER_SHOW_LOADING_SPLASH, HANDLER_LOAD_LOADING_SPINNER,
                                    HANDLER_LOAD_UI_MUSIC, HANDLER_LOAD_GAME_INTRO_MUSIC, HANDLER_LOAD_MESSAGE_BOX,
                                    HANDLER_LOAD_NOTIFICATION_SCREEN, HANDLER_SHOW_BACKDROP, HANDLER_BACKDROP_INTRO,
                                    HANDLER_START_UI_MUSIC, HANDLER_SHOW_OPTIONS_TOGGLER});

    setSignalHandlers(SIGNAL_OPTION_CREDITS_CLICKED, {HANDLER_SHOW_CREDITS});
    setSignalHandlers(SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED, {HANDLER_CANCEL_GAME});
    setSignalHandlers(SIGNAL_OPTION_SCREEN_SHOWN, {HANDLER_PAUSE_GAME});
    setSignalHandlers(SIGNAL_OPTION_SCREEN_HIDDEN, {HANDLER_UNPAUSE_GAME});

    // The intro music covers the time between ready and start, and returns when the game is over.
    setSignalHandlers(SIGNAL_GAME_READY,
                      {HANDLER_SHOW_EXIT_GAMEPLAY_BUTTON, HANDLER_START_GAME_INTRO_MUSIC, HANDLER_STOP_UI_MUSIC});
    setSignalHandlers(SIGNAL_GAME_START,
                      {HANDLER_SHOW_PAUSE_BUTTON, HANDLER_STOP_GAME_INTRO_MUSIC, HANDLER_START_GAME_MUSIC});
    setSignalHandlers(SIGNAL_GAME_OVER, {HANDLER_HIDE_PAUSE_BUTTON, HANDLER_HIDE_EXIT_GAMEPLAY_BUTTON,
                                         HANDLER_STOP_GAME_MUSIC, HANDLER_START_GAME_INTRO_MUSIC});
    // Stops both kinds of game music and hides both buttons, though the game-over signal already
    // does part of this, so a game that is hidden without that signal leaves nothing behind.
    setSignalHandlers(SIGNAL_GAME_HIDDEN,
                      {HANDLER_START_UI_MUSIC, HANDLER_STOP_GAME_INTRO_MUSIC, HANDLER_STOP_GAME_MUSIC,
                       HANDLER_HIDE_PAUSE_BUTTON, HANDLER_HIDE_EXIT_GAMEPLAY_BUTTON});
    setSignalHandlers(SIGNAL_GAMEPLAY_DEACTIVATE, {HANDLER_SHOW_OPTIONS_MENU});
    setSignalHandlers(SIGNAL_GAME_PAUSED, {HANDLER_PAUSE_GAME_MUSIC});
    setSignalHandlers(SIGNAL_GAME_UNPAUSED, {HANDLER_UNPAUSE_GAME_MUSIC});

    setSignalHandlers(SIGNAL_CREDITS_CLICKED, {HANDLER_HIDE_CREDITS});
}

void SharedContext::handlerCreditsShowBackdrop() {
    // Removing first keeps repeated calls from stacking up: after two calls, a click on the
    // credits option still runs the backdrop handler once, after the one that shows the credits.
    handlerCreditsIgnoreBackdrop();
    appendSignalHandlers(SIGNAL_OPTION_CREDITS_CLICKED, {HANDLER_SHOW_BACKDROP});
    appendSignalHandlers(SIGNAL_CREDITS_CLICKED, {HANDLER_HIDE_BACKDROP});
}

void SharedContext::handlerCreditsIgnoreBackdrop() {
    // Takes out only the backdrop handlers; the ones that show and hide the credits stay wired.
    removeSignalHandlers(SIGNAL_OPTION_CREDITS_CLICKED, {HANDLER_SHOW_BACKDROP});
    removeSignalHandlers(SIGNAL_CREDITS_CLICKED, {HANDLER_HIDE_BACKDROP});
}

} // namespace contexts
