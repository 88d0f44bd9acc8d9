/*
 * Passes the options menu's clicks to the bus and mirrors the sound, music and avatar settings
 * back into the view. A toggle click changes nothing here: the view is told the new state when
 * SOUND_TOGGLED or MUSIC_TOGGLED comes back.
 */
#include "mediators/options/OptionsScreenMediator.h"

#include "app/Publisher.h"
#include "models/Models.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "shell/SoundProxy.h"

namespace mediators {

using app::Publisher;
using views::OptionMenu;

namespace {

/// Publishes the topic whenever the view hears the event.
auto relayTo(const app::Topic<>& topic) {
    // The lambda holds a reference, so the topic must live as long as the listener; the ones
    // passed below are Publisher's own.
    return [&topic] { Publisher::send(topic); };
}

} // namespace

void OptionsScreenMediator::onLoadComplete() {
    listen(OptionMenu::SOUND_TOGGLE_CLICKED, relayTo(Publisher::SOUND_TOGGLE_CLICKED));
    listen(OptionMenu::MUSIC_TOGGLE_CLICKED, relayTo(Publisher::MUSIC_TOGGLE_CLICKED));
    listen(OptionMenu::CREDITS_CLICKED, relayTo(Publisher::OPTION_MENU_CREDITS_CLICKED));
    listen(OptionMenu::EXIT_GAMEPLAY_CLICKED, relayTo(Publisher::OPTION_MENU_EXIT_GAMEPLAY_CLICKED));
    listen(views::OptionsScreen::MENU_STATE_CHANGED, this, &OptionsScreenMediator::onMenuStateChanged);
    listen(controls::AvatarSelect::AVATAR_SELECTED,
           [](const std::string& avatar) { Publisher::send_p(Publisher::PUZZLE_AVATAR_SELECTED, avatar); });

    subscribe(Publisher::MODEL_USER_PROFILE_CHANGED, this, &OptionsScreenMediator::onUserProfileChanged);
    subscribe(Publisher::SOUND_TOGGLED, [this](bool state) { view().setSoundState(state); });
    subscribe(Publisher::MUSIC_TOGGLED, [this](bool state) { view().setMusicState(state); });

    // The two subscriptions report only later changes, so the present states are fetched once
    // here.
    view().setSoundState(app::SoundProxy::isSoundOn());
    view().setMusicState(app::SoundProxy::isMusicOn());
    // The saved choice is marked from the start, not only after the profile's next change.
    view().updateAvatar(models::Models::puzzleModule().avatar());
}

void OptionsScreenMediator::onMenuStateChanged() {
    // One event covers both directions, so the view is asked which way the menu went.
    Publisher::send(view().isMenuOpen() ? Publisher::OPTION_MENU_SHOWN : Publisher::OPTION_MENU_HIDDEN);
}

void OptionsScreenMediator::onUserProfileChanged() {
    // Outside the puzzle race, a profile change leaves the avatar as it was last marked.
    if (models::Models::instance().getGameMode() == models::GM_PUZZLE) {
        view().updateAvatar(models::Models::puzzleModule().avatar());
    }
}

} // namespace mediators
