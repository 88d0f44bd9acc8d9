/*
 * Assembles the puzzle game: the constructor loads the profile, adds each feature with the signal
 * handlers that link it to the others, and then sends SIGNAL_INIT. The resulting flow runs from
 * the title to the map, from the map into a race, and from the race back to the map. Order
 * matters: SIGNAL_INIT must come last, since several steps attach handlers to it, and addAds must
 * follow addPuzzleMap, whose way back to the map it reroutes.
 */
#include "contexts/PuzzleSPContext.h"

#include "app/Config.h"
#include "contexts/AdServiceComponent.h"
#include "contexts/ContextComponent.h"
#include "contexts/PuzzleModeComponent.h"
#include "contexts/RatePopupComponent.h"
#include "contexts/TitleScreenComponent.h"
#include "contexts/TutorialComponent.h"
#include "models/Models.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "models/user_profile/SharedModule.h"

namespace contexts {

namespace {

void loadProfile() {
    models::UserProfile& profile = models::Models::userProfile();
    // The modules are added before the load, so that it finds them in the profile.
    profile.addModule<models::SharedModule>();
    profile.addModule<models::PuzzleModeModule>();
    profile.load();
}

} // namespace

PuzzleSPContext::PuzzleSPContext(app::App& app) : SharedContext(app) {
    loadProfile();
    addTutorial();
    addPuzzleMap();
    addTitle();
    if (app::Config::isNativeApp()) {
        addAds();
    }
    addRatePrompt();
    sendSignal(SIGNAL_INIT);
}

void PuzzleSPContext::addTutorial() {
    addComponent<TutorialComponent>();
    // Requested at the start, so that the track has time to load before the first tutorial message
    // wants it.
    appendSignalHandlers(SIGNAL_INIT, {HANDLER_LOAD_TUTORIAL_MUSIC});
    appendSignalHandlers(SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED, {HANDLER_HIDE_TUTORIAL});
    appendSignalHandlers(SIGNAL_GAME_OVER, {HANDLER_HIDE_TUTORIAL});
    setSignalHandlers(SIGNAL_TUTORIAL_MSG_SHOWN, {HANDLER_STOP_GAME_INTRO_MUSIC, HANDLER_START_TUTORIAL_MUSIC});
    setSignalHandlers(SIGNAL_TUTORIAL_MSG_HIDDEN, {HANDLER_STOP_TUTORIAL_MUSIC});
}

void PuzzleSPContext::addPuzzleMap() {
    addComponent<PuzzleModeComponent>(messageBoxComponent(), notificationComponent());
    setSignalHandlers(SIGNAL_PUZZLE_SHOWN,
                      {HANDLER_HIDE_BACKDROP, HANDLER_CREDITS_SHOW_BACKDROP, HANDLER_SHOW_AVATAR_SELECT});
    setSignalHandlers(SIGNAL_PUZZLE_HIDDEN, {HANDLER_SHOW_BACKDROP, HANDLER_BACKDROP_DRIFT,
                                             HANDLER_CREDITS_IGNORE_BACKDROP, HANDLER_HIDE_AVATAR_SELECT});
    setSignalHandlers(SIGNAL_PUZZLE_START, {HANDLER_SETUP_TUTORIAL, HANDLER_START_GAME, HANDLER_LOAD_GAME_MUSIC});
    // Closes the loop: once the race screen has gone, the map comes up again. In the native app,
    // addAds puts the interstitial in between.
    appendSignalHandlers(SIGNAL_GAME_HIDDEN, {HANDLER_SHOW_PUZZLE});
}

void PuzzleSPContext::addTitle() {
    addComponent<TitleScreenComponent>();
    appendSignalHandlers(SIGNAL_INIT, {HANDLER_SHOW_TITLE_SCREEN});
    // This is the first way to the map; later returns start from SIGNAL_GAME_HIDDEN.
    setSignalHandlers(SIGNAL_TITLE_SCREEN_HIDDEN, {HANDLER_SHOW_PUZZLE});
}

void PuzzleSPContext::addAds() {
    addComponent<AdServiceComponent>(messageBoxComponent());
    // After a race the map comes back only when the interstitial is over, or none was shown.
    removeSignalHandlers(SIGNAL_GAME_HIDDEN, {HANDLER_SHOW_PUZZLE});
    appendSignalHandlers(SIGNAL_GAME_HIDDEN, {HANDLER_SHOW_INTERSTITIAL});
    appendSignalHandlers(SIGNAL_SHOW_INTERSTITIAL_COMPLETE, {HANDLER_SHOW_PUZZLE});
    appendSignalHandlers(SIGNAL_INIT, {HANDLER_CACHE_INTERSTITIAL});
    appendSignalHandlers(SIGNAL_PUZZLE_SHOW_AD_SERVICE_POPUP, {HANDLER_SHOW_AD_SERVICE_POPUP});
}

void PuzzleSPContext::addRatePrompt() {
    addComponent<RatePopupComponent>(messageBoxComponent());
    // The signal has two sources in PuzzleModeComponent, a click to rate the game and the draw
    // after the results, and both open the same pop-up.
    setSignalHandlers(SIGNAL_PUZZLE_SHOW_RATE_POPUP, {HANDLER_SHOW_POPUP});
}

} // namespace contexts
