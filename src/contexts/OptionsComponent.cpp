/*
 * Stands between the options screen and the rest of the game. Flow signals run the handlers, which
 * tell the screen's mediator what to offer; clicks come back through the Publisher and change the
 * sound settings, go on as flow signals, or ask to leave the race. Leaving takes two steps:
 * onExitGameplayClicked asks through the message box, and only a "yes" reaches onExitConfirmed.
 */
#include "contexts/OptionsComponent.h"

#include "app/Publisher.h"
#include "contexts/GameComponent.h"
#include "contexts/MessageBoxComponent.h"
#include "foundation/localization/Locale.h"
#include "mediators/options/OptionsScreenMediator.h"
#include "models/Models.h"
#include "models/user_profile/SharedModule.h"
#include "shell/SoundProxy.h"
#include "views/game/GameScreen.h"

namespace contexts {

using app::Publisher;
using app::SoundProxy;
using mediators::OptionsScreenMediator;

namespace {

constexpr int TEXT_EXIT_QUESTION = 3000;

// The profile takes volumes where the toggles know only on and off, so a switch is saved as 1 or
// 0.
double volumeOf(bool on) {
    return on ? 1 : 0;
}

} // namespace

void OptionsComponent::onInit() {
    context().registerScreenType<views::OptionsScreen, OptionsScreenMediator>(SCREEN, LAYER_OPTIONS);

    janitor().subscribe(Publisher::SOUND_TOGGLE_CLICKED, this, &OptionsComponent::onSoundToggleClicked);
    janitor().subscribe(Publisher::MUSIC_TOGGLE_CLICKED, this, &OptionsComponent::onMusicToggleClicked);
    // Relayed messages need no work here and go on as signals of the flow.
    relay(Publisher::OPTION_MENU_CREDITS_CLICKED, SIGNAL_OPTION_CREDITS_CLICKED);
    janitor().subscribe(Publisher::OPTION_MENU_EXIT_GAMEPLAY_CLICKED, this, &OptionsComponent::onExitGameplayClicked);
    relay(Publisher::OPTION_MENU_SHOWN, SIGNAL_OPTION_SCREEN_SHOWN);
    relay(Publisher::OPTION_MENU_HIDDEN, SIGNAL_OPTION_SCREEN_HIDDEN);

    registerHandler(HANDLER_SHOW_OPTIONS_TOGGLER, &OptionsComponent::handlerShowOptionsToggler);
    registerHandler(HANDLER_SHOW_OPTIONS_MENU, &OptionsComponent::handlerShowOptionsMenu);
    registerHandler(HANDLER_SHOW_EXIT_GAMEPLAY_BUTTON, &OptionsComponent::handlerShowExitGameplayButton);
    registerHandler(HANDLER_HIDE_EXIT_GAMEPLAY_BUTTON, &OptionsComponent::handlerHideExitGameplayButton);
    registerHandler(HANDLER_SHOW_AVATAR_SELECT, &OptionsComponent::handlerShowAvatarSelect);
    registerHandler(HANDLER_HIDE_AVATAR_SELECT, &OptionsComponent::handlerHideAvatarSelect);
    registerHandler(HANDLER_SHOW_PAUSE_BUTTON, &OptionsComponent::handlerShowPauseButton);
    registerHandler(HANDLER_HIDE_PAUSE_BUTTON, &OptionsComponent::handlerHidePauseButton);
}

void OptionsComponent::handlerShowOptionsToggler() {
    context().showScreen(SCREEN);
}

void OptionsComponent::handlerShowOptionsMenu() {
    context().callMediatorFunction(SCREEN, &OptionsScreenMediator::showMenu, true);
}

void OptionsComponent::handlerShowExitGameplayButton() {
    // The race screen has loaded by now, and knows where the plate covers none of its boards.
    std::optional<scene::Rect> room;
    // A missing screen, or one of another type, gives a null pointer here and leaves the room
    // empty; the mediator is told so all the same, which replaces any room set for an earlier
    // race.
    if (const auto* race = dynamic_cast<const views::GameScreen*>(context().getScreen(GameComponent::SCREEN_GAME))) {
        room = race->optionsPlateRoom();
    }
    context().callMediatorFunction(SCREEN, &OptionsScreenMediator::setRaceRoom, room);
    context().callMediatorFunction(SCREEN, &OptionsScreenMediator::setIsInGame, true);
}

void OptionsComponent::handlerHideExitGameplayButton() {
    context().callMediatorFunction(SCREEN, &OptionsScreenMediator::setIsInGame, false);
    // Once the race is over, its last moments and its results still show: the plate keeps its room until they go.
    if (!context().getScreen(GameComponent::SCREEN_GAME)) {
        context().callMediatorFunction(SCREEN, &OptionsScreenMediator::setRaceRoom, std::nullopt);
    }
}

// PuzzleSPContext runs this when the map is shown and its counterpart when the map is hidden, so
// the avatar choice comes and goes with the map.
void OptionsComponent::handlerShowAvatarSelect() {
    context().callMediatorFunction(SCREEN, &OptionsScreenMediator::setAvatarSelect, true);
}

void OptionsComponent::handlerHideAvatarSelect() {
    context().callMediatorFunction(SCREEN, &OptionsScreenMediator::setAvatarSelect, false);
}

void OptionsComponent::handlerShowPauseButton() {
    context().callMediatorFunction(SCREEN, &OptionsScreenMediator::setPauseButton, true);
}

void OptionsComponent::handlerHidePauseButton() {
    context().callMediatorFunction(SCREEN, &OptionsScreenMediator::setPauseButton, false);
}

void OptionsComponent::onSoundToggleClicked() {
    // The toggle answers the new state, which goes out to the listeners and then into the profile.
    // Switching off sound that was on gives false, so SOUND_TOGGLED carries false and the saved
    // volume is 0.
    const bool on = SoundProxy::toggleSound();
    Publisher::send_p(Publisher::SOUND_TOGGLED, on);
    models::Models::sharedModule().setSoundVolume(volumeOf(on));
}

void OptionsComponent::onMusicToggleClicked() {
    const bool on = SoundProxy::toggleMusic();
    Publisher::send_p(Publisher::MUSIC_TOGGLED, on);
    models::Models::sharedModule().setMusicVolume(volumeOf(on));
}

// Only the "yes" has a callback. For a "no", closeThen hides the box and finds nothing more to
// run.
void OptionsComponent::onExitGameplayClicked() {
    // Declining only closes the box: the panel stays open and the race paused.
    _msgBoxComp.ask(zintar::localization::Locale::text(TEXT_EXIT_QUESTION), [this] { onExitConfirmed(); });
}

// Runs with the box already hidden, since ask closes it before the callback. Swapping the two
// calls would cancel the race before the panel's closing resumes it.
void OptionsComponent::onExitConfirmed() {
    // The race is resumed by the panel's closing, and then cancelled.
    context().callMediatorFunction(SCREEN, &OptionsScreenMediator::hideMenu);
    context().sendSignal(SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED);
}

} // namespace contexts
