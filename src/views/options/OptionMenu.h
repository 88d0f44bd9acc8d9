/*
 * Shows the player's settings and reports what was tapped, without deciding what a tap means.
 * OptionsScreen makes the panel once its texture pages are in, pushes its kept state down through
 * the setters each time that state changes, and listens for the back event to close the panel. The
 * setters therefore have to bear being called again with the value they already hold. Opening and
 * closing are not handled here: the owner moves the whole sprite.
 */
#pragma once

#include "controls/AvatarSelect.h"
#include "controls/ButtonSounds.h"
#include "controls/CheckBox.h"
#include "controls/PushButton.h"
#include "display/controls/MirrorWindow.h"

namespace views {

/// The options panel: switches for music and sound, the avatar row, and the credits, exit and back buttons. Each
/// control reports itself with an event that bubbles to the screen.
class OptionMenu : public display::Sprite {
public:
    static constexpr scene::EventType<> SOUND_TOGGLE_CLICKED{"sound_button.clicked"};
    static constexpr scene::EventType<> MUSIC_TOGGLE_CLICKED{"music_button.clicked"};
    static constexpr scene::EventType<> CREDITS_CLICKED{"credits.clicked"};
    // The event's text speaks of the map, not of the panel. It is separate from MENU_BACK_CLICKED,
    // which OptionsScreen answers by closing the panel.
    static constexpr scene::EventType<> EXIT_GAMEPLAY_CLICKED{"back_to_map.clicked"};
    static constexpr scene::EventType<> MENU_BACK_CLICKED{"option_menu.back_clicked"};

    static constexpr double MARGIN = 20;
    static constexpr double PADDING = 10;
    static constexpr double CHECK_SHADOW = 2;

    OptionMenu(const display::PageAsset& page, const controls::ButtonSounds& sounds);

    // Writes straight to the check box and keeps no copy, so the box must exist by now.
    // OptionsScreen holds the lasting value and sends it again with each change of its state.
    void setSoundState(bool state) { _sound->setChecked(state); }
    void setMusicState(bool state) { _music->setChecked(state); }
    /// In a race the credits move up, to make room for the exit.
    void setIsInGame(bool state);
    void setAvatarSelect(bool visible);
    // OptionsScreen calls this only with a name that is not empty, so until one is known the row
    // keeps what it had.
    void updateAvatar(std::string_view avatar);

    const controls::CheckBox& music() const { return *_music; }
    const controls::CheckBox& sound() const { return *_sound; }
    const controls::PushButton& credits() const { return *_credits; }
    const controls::PushButton& exitGameplay() const { return *_exitGameplay; }
    const controls::PushButton& back() const { return *_back; }
    /// None unless `option_menu.gender_select_button` asks for it.
    const controls::AvatarSelect* avatars() const { return _avatars.get(); }

private:
    std::shared_ptr<controls::PushButton> addButton(const display::PageAsset& page, std::string_view colour, int text,
                                                    int slot, const controls::ButtonSounds& sounds,
                                                    const scene::EventType<>& event);
    std::shared_ptr<controls::CheckBox> addCheckBox(const display::PageAsset& page, double width, int text, double y,
                                                    const scene::EventType<>& event);
    double slotY(int slot) const;
    void placeSwitches();

    std::shared_ptr<display::controls::MirrorWindow> _menu;
    std::shared_ptr<display::Sprite> _menuButtons;
    std::shared_ptr<controls::PushButton> _credits;
    std::shared_ptr<controls::PushButton> _exitGameplay;
    std::shared_ptr<controls::PushButton> _back;
    std::shared_ptr<controls::CheckBox> _music;
    std::shared_ptr<controls::CheckBox> _sound;
    // Stays null when the configuration does not ask for the row, so test it before use, unlike
    // the other controls, whose getters dereference without a test.
    std::shared_ptr<controls::AvatarSelect> _avatars;
};

} // namespace views
