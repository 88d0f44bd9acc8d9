#pragma once

#include "display/AnimatableScreen.h"
#include "display/Button.h"
#include "display/ImageContainer.h"
#include "display/TouchBG.h"
#include "scene/Image.h"
#include "views/options/OptionMenu.h"

#include <optional>

namespace views {

/// The gear in the top-right corner, which opens and closes the options panel over a darkened stage. In a race a
/// pause button stands in for it.
class OptionsScreen : public display::AnimatableScreen {
public:
    /// The panel was asked to open or to close. It does not bubble.
    static constexpr scene::EventType<> MENU_STATE_CHANGED{"menu_state.changed"};

    /// Does nothing, and says nothing, when the panel is already opening or open (or closing or closed).
    void showMenu(bool show);
    void onToggleClick() { showMenu(!_isMenuOpen); }
    void onBackClicked() { showMenu(false); }
    /// True while the panel opens and while it is open.
    bool isMenuOpen() const { return _isMenuOpen; }

    // These may come before the screen has been built, which then starts as they left it.

    void setPauseButton(bool visible);
    void setIsInGame(bool state);
    /// Where the plate stands from the race's start until its results have gone, so that it covers none of the boards
    /// nor the frame of the results: it is shrunk to the room's width, and goes back to the corner without a room.
    void setRaceRoom(std::optional<scene::Rect> room);
    void setSoundState(bool state);
    void setMusicState(bool state);
    void updateAvatar(std::string_view avatar);
    void setAvatarSelect(bool visible);

    const OptionMenu& menu() const { return *_menu; }
    const display::Button& gear() const { return *_gear; }
    const display::Button& pause() const { return *_pause; }
    const display::ImageContainer& plate() const { return *_gearBg; }
    /// What a finger may touch to work the plate: the plate, or more round it where the plate is drawn small.
    const display::TouchBG& plateTouch() const { return *_plateTouch; }
    const display::TouchBG& dimming() const { return *_bg; }
    /// Darkens the plate while the panel is open.
    const scene::Image& plateShade() const { return *_plateShade; }

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void doAnimateIn() override;
    void doAnimateOut() override;

private:
    void buildPlate();
    void open();
    void close();
    void applyState();
    void placePlate();

    /// What the panel and the plate show, kept for when they are built.
    struct State {
        bool pauseButton = false;
        bool inGame = false;
        bool soundOn = false;
        bool musicOn = false;
        bool avatarSelect = false;
        std::string avatar;
        std::optional<scene::Rect> raceRoom;
    };

    display::PageAsset _menuPage;
    display::PageAsset _buttonPage;
    controls::ButtonSounds _sounds;
    bool _isMenuOpen = false;
    State _state;
    scene::TweenPtr _menuTween;
    scene::TweenPtr _gearTween;
    scene::TweenPtr _bgTween;
    scene::TweenPtr _shadeTween;
    std::shared_ptr<display::TouchBG> _bg;
    std::shared_ptr<display::TouchBG> _plateTouch;
    std::shared_ptr<display::ImageContainer> _gearBg;
    double _plateWidth = 0;
    std::shared_ptr<display::Button> _gear;
    std::shared_ptr<display::Button> _pause;
    std::shared_ptr<scene::Image> _plateShade;
    std::shared_ptr<OptionMenu> _menu;
};

} // namespace views
