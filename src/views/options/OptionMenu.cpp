/*
 * Builds the option window and keeps its layout in step with where it is opened. The constructor
 * stacks the buttons in slots at the bottom and places the music and sound switches above them,
 * with an avatar row if the configuration asks for one. Presses are not handled here but bubble up
 * as events for the owner to act on. Later calls show or hide the exit button and the avatar row,
 * and both end in `placeSwitches`, which works out the switches' height from what is visible.
 */
#include "views/options/OptionMenu.h"

#include "app/Config.h"
#include "foundation/localization/Locale.h"

namespace views {

using controls::CheckBox;
using controls::PushButton;
using zintar::localization::Locale;

namespace {

constexpr int TEXT_CREDITS = 52;
constexpr int TEXT_EXIT_GAMEPLAY = 53;
constexpr int TEXT_BACK = 1020;
constexpr int TEXT_MUSIC = 50;
constexpr int TEXT_SOUND = 51;
constexpr int TEXT_AVATAR = 2003;

constexpr double SWITCH_WIDTH = 198;
constexpr double SWITCH_FONT_SIZE = 36;
constexpr double BUTTON_TEXT_DIP = 2;
constexpr double BUTTON_SHADOW = 10;
constexpr int SLOT_COUNT = 3;

} // namespace

OptionMenu::OptionMenu(const display::PageAsset& page, const controls::ButtonSounds& sounds) {
    setTouchable(true);
    _menu = add<display::controls::MirrorWindow>(page["option_bg"]);
    _menu->setTouchable(true);
    _menuButtons = addTo<display::Sprite>(*_menu);
    _menuButtons->setTouchable(true);

    _credits = addButton(page, "blue", TEXT_CREDITS, 1, sounds, CREDITS_CLICKED);
    // Shares slot 1 with the credits and starts hidden. `setIsInGame` moves the credits up to slot
    // 0 before showing it, so the two do not overlap.
    _exitGameplay = addButton(page, "blue", TEXT_EXIT_GAMEPLAY, 1, sounds, EXIT_GAMEPLAY_CLICKED);
    _exitGameplay->setVisible(false);
    _back = addButton(page, "red", TEXT_BACK, 2, sounds, MENU_BACK_CLICKED);

    _music = addCheckBox(page, SWITCH_WIDTH, TEXT_MUSIC, MARGIN + PADDING, MUSIC_TOGGLE_CLICKED);
    _sound =
        addCheckBox(page, _music->width(), TEXT_SOUND, _music->y() + _music->height() + PADDING, SOUND_TOGGLE_CLICKED);

    // Without this setting `_avatars` stays null, which is why the other methods test it before
    // use.
    if (app::Config::at("option_menu.gender_select_button").boolean(false)) {
        _avatars =
            addTo<controls::AvatarSelect>(*_menu, page, Locale::text(TEXT_AVATAR),
                                          app::Config::at("puzzle_mode.avatars"), _music->width(), SWITCH_FONT_SIZE);
        _avatars->setPosition(_music->x(), _sound->y() + _sound->height() + PADDING);
        _avatars->setVisible(false);
    }

    const double panelWidth = _menu->width();
    // Forced to the height of all three slots, because slot 0 is empty outside a race and the
    // position below is measured up from the panel's bottom.
    _menuButtons->setForcedSize(_menuButtons->width(), slotY(SLOT_COUNT));
    _menuButtons->setPosition((panelWidth - _menuButtons->width()) / 2,
                              _menu->height() - _menuButtons->height() - MARGIN);
    placeSwitches();
}

std::shared_ptr<PushButton> OptionMenu::addButton(const display::PageAsset& page, std::string_view colour, int text,
                                                  int slot, const controls::ButtonSounds& sounds,
                                                  const scene::EventType<>& event) {
    const std::string stem = "option_button_" + std::string(colour);
    auto button = addTo<PushButton>(*_menuButtons, page[stem + "_up"], page[stem + "_down"], sounds, Locale::text(text),
                                    BUTTON_TEXT_DIP, BUTTON_SHADOW);
    // Uses the new button's own height, since `slotY` reads `_back`, which is the last button to
    // be made.
    button->setY((button->height() + PADDING) * slot);
    // The event is captured by reference, so it must outlive the button.
    listen(*button, PushButton::TRIGGERED, [this, &event] { bubbleEvent(event); });
    return button;
}

std::shared_ptr<CheckBox> OptionMenu::addCheckBox(const display::PageAsset& page, double width, int text, double y,
                                                  const scene::EventType<>& event) {
    auto checkBox = addTo<CheckBox>(*_menu, page, "check_on", "check_off", width, Locale::text(text), SWITCH_FONT_SIZE);
    checkBox->setPosition((_menu->width() - checkBox->width()) / 2 + CHECK_SHADOW, y);
    listen(*checkBox, scene::Button::TRIGGERED, [this, &event] { bubbleEvent(event); });
    return checkBox;
}

// With buttons 70 high and a padding of 10, slots 0, 1 and 2 start at 0, 80 and 160, and slot 3
// gives the full height of 240.
double OptionMenu::slotY(int slot) const {
    return (_back->height() + PADDING) * slot;
}

void OptionMenu::setIsInGame(bool state) {
    _credits->setY(slotY(state ? 0 : 1));
    _exitGameplay->setVisible(state);
    placeSwitches();
}

void OptionMenu::setAvatarSelect(bool visible) {
    if (_avatars) {
        _avatars->setVisible(visible);
    }
    placeSwitches();
}

// Moves only the two switches. The avatar row keeps the place the constructor gave it, so the
// switches must return to the top whenever it shows.
void OptionMenu::placeSwitches() {
    double top = MARGIN + PADDING;
    // Out of a race and off the map neither the exit nor the driver's row fills the panel's middle: the switches then
    // stand halfway down the room above the credits, and the space shares itself out above and below them.
    if (!_exitGameplay->visible() && !(_avatars && _avatars->visible())) {
        // With a margin of 20, buttons at 300 and credits at 80 within them, the room is 360.
        // Switches 110 high in all then start at 20 + 125 = 145.
        const double room = _menuButtons->y() + _credits->y() - MARGIN;
        const double switches = _music->height() + PADDING + _sound->height();
        top = MARGIN + (room - switches) / 2;
    }
    _music->setY(top);
    _sound->setY(top + _music->height() + PADDING);
}

void OptionMenu::updateAvatar(std::string_view avatar) {
    if (_avatars) {
        _avatars->updateAvatar(avatar);
    }
}

} // namespace views
