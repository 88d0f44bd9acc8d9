#include "views/options/OptionsScreen.h"

#include "app/Config.h"

#include <algorithm>

namespace views {

using app::Config;
namespace ease = scene::ease;

namespace {

constexpr double PORTRAIT_MARGIN = 4;
constexpr double LANDSCAPE_MARGIN = 8;
constexpr double PORTRAIT_PLATE_SCALE = 0.8;
/// The smallest that the plate is drawn in a race, and what it keeps clear of either side of its room.
constexpr double MIN_RACE_PLATE_SCALE = 0.4;
constexpr double RACE_ROOM_GAP = 1;
/// However small the plate is drawn, a finger finds it in a square this big around it.
constexpr double MIN_TOUCH = 30;
constexpr double DIMMING_ALPHA = 0.6;

constexpr double OPEN_SECONDS = 0.5;
constexpr double CLOSE_SECONDS = 0.3;
constexpr double GEAR_SECONDS = 0.3;
constexpr double DIMMING_SECONDS = 0.3;
/// How far the gear turns while the panel is open, in radians.
constexpr double OPEN_GEAR_ROTATION = 1.8;

double configuredSeconds(std::string_view key) {
    return Config::at("animation.screen.top_bar")[key].number();
}

} // namespace

void OptionsScreen::onLoaderInitialized() {
    _menuPage = requestPage(Config::at("textures.option_menu").text());
    _buttonPage = requestPage(Config::at("textures.option_button").text());
    _sounds = controls::ButtonSounds::request(*this);
}

void OptionsScreen::onLoadComplete() {
    const double width = Config::stageWidth();
    const double height = Config::stageHeight();
    setForcedSize(width, height);

    _bg = add<display::TouchBG>(width, height, nullptr, DIMMING_ALPHA);
    _bg->setAlpha(0);
    _bg->setVisible(false);
    buildPlate();
    setTouchableRecurse(true);
    // Touches go through the shade to the gear or the pause button under it.
    _plateShade->setTouchable(false);

    _menu = add<OptionMenu>(_menuPage, _sounds);
    _menu->setPosition((width - _menu->width()) / 2, height);
    _menu->setVisible(false);
    listen(*_menu, OptionMenu::MENU_BACK_CLICKED, this, &OptionsScreen::onBackClicked);

    applyState();
}

void OptionsScreen::placePlate() {
    const bool portrait = Config::isPortraitMode();
    const double margin = portrait ? PORTRAIT_MARGIN : LANDSCAPE_MARGIN;
    const double stageWidth = Config::stageWidth();
    double scale = portrait ? PORTRAIT_PLATE_SCALE : 1;
    double right = stageWidth - margin;
    if (_state.raceRoom && _plateWidth > 0) {
        const scene::Rect& room = *_state.raceRoom;
        scale = std::clamp((room.width - 2 * RACE_ROOM_GAP) / _plateWidth, MIN_RACE_PLATE_SCALE, scale);
        right = std::min(room.x + (room.width + scale * _plateWidth) / 2, stageWidth - RACE_ROOM_GAP);
    }
    const double shown = scale * _plateWidth;
    _gearBg->setScale(scale);
    _gearBg->setPosition(right - shown, margin);
    // The square round it, kept on the stage.
    const double touch = std::max(shown, MIN_TOUCH);
    _plateTouch->setScale(touch / _plateWidth);
    _plateTouch->setPosition(std::clamp(right - (shown + touch) / 2, 0.0, stageWidth - touch),
                             std::max(margin - (touch - shown) / 2, 0.0));
}

void OptionsScreen::applyState() {
    if (!_menu) {
        return;
    }
    placePlate();
    _gear->setVisible(!_state.pauseButton);
    _pause->setVisible(_state.pauseButton);
    _menu->setIsInGame(_state.inGame);
    _menu->setSoundState(_state.soundOn);
    _menu->setMusicState(_state.musicOn);
    _menu->setAvatarSelect(_state.avatarSelect);
    if (!_state.avatar.empty()) {
        _menu->updateAvatar(_state.avatar);
    }
}

void OptionsScreen::buildPlate() {
    // Under the plate, so that the plate's own buttons take the touches that reach them.
    const scene::TexturePtr plateTexture = _buttonPage["option_button_bg"];
    _plateTouch = add<display::TouchBG>(plateTexture->width(), plateTexture->width(), [this] { onToggleClick(); });
    _gearBg = add<display::ImageContainer>(plateTexture);
    const double plateWidth = _gearBg->width();
    _plateWidth = plateWidth;

    _gear = addTo<display::Button>(*_gearBg, _buttonPage["option_gear"]);
    _gear->centrePivot();
    _gear->setPosition(plateWidth / 2, _gear->height() / 2);
    // It fades in with the screen.
    _gear->setAlpha(0);
    listen(*_gear, scene::Button::TRIGGERED, this, &OptionsScreen::onToggleClick);

    _pause = addTo<display::Button>(*_gearBg, _buttonPage["option_pause"]);
    _pause->setVisible(false);
    listen(*_pause, scene::Button::TRIGGERED, this, &OptionsScreen::onToggleClick);

    // The plate stands above the dimming, so that it still closes the panel; a dark copy of its shape over it darkens
    // it as much as the stage round it, and the open panel stands alone in the light.
    _plateShade = addTo<scene::Image>(*_gearBg, plateTexture);
    _plateShade->setColour(scene::BLACK);
    _plateShade->setAlpha(0);
    _plateShade->setVisible(false);
}

void OptionsScreen::showMenu(bool show) {
    // There is no panel to open before the screen has been built.
    if (show == _isMenuOpen || !_menu) {
        return;
    }
    _isMenuOpen = show;
    // Each tween starts from where its target stands, so a tap halfway turns everything back from there.
    if (show) {
        open();
    } else {
        close();
    }
    dispatchEvent(MENU_STATE_CHANGED);
}

void OptionsScreen::open() {
    _bg->setVisible(true);
    _menu->setVisible(true);
    tween(_bgTween, *_bg, DIMMING_SECONDS, ease::inOut).fadeTo(1);
    _plateShade->setVisible(true);
    tween(_shadeTween, *_plateShade, DIMMING_SECONDS, ease::inOut).fadeTo(DIMMING_ALPHA);
    tween(_menuTween, *_menu, OPEN_SECONDS, ease::out)
        .animate(scene::property::Y, (Config::stageHeight() - _menu->height()) / 2);
    tween(_gearTween, *_gear, GEAR_SECONDS, ease::inOut).rotateTo(OPEN_GEAR_ROTATION);
}

void OptionsScreen::close() {
    tween(_bgTween, *_bg, DIMMING_SECONDS, ease::inOut).fadeTo(0).onComplete([this] { _bg->setVisible(false); });
    tween(_shadeTween, *_plateShade, DIMMING_SECONDS, ease::inOut).fadeTo(0).onComplete([this] {
        _plateShade->setVisible(false);
    });
    tween(_menuTween, *_menu, CLOSE_SECONDS, ease::in)
        .animate(scene::property::Y, Config::stageHeight())
        .onComplete([this] { _menu->setVisible(false); });
    tween(_gearTween, *_gear, GEAR_SECONDS, ease::inOut).rotateTo(0);
}

void OptionsScreen::setPauseButton(bool visible) {
    _state.pauseButton = visible;
    applyState();
}

void OptionsScreen::setIsInGame(bool state) {
    _state.inGame = state;
    applyState();
}

void OptionsScreen::setRaceRoom(std::optional<scene::Rect> room) {
    _state.raceRoom = room;
    applyState();
}

void OptionsScreen::setSoundState(bool state) {
    _state.soundOn = state;
    applyState();
}

void OptionsScreen::setMusicState(bool state) {
    _state.musicOn = state;
    applyState();
}

void OptionsScreen::updateAvatar(std::string_view avatar) {
    _state.avatar = avatar;
    applyState();
}

void OptionsScreen::setAvatarSelect(bool visible) {
    _state.avatarSelect = visible;
    applyState();
}

void OptionsScreen::doAnimateIn() {
    tween(*_gear, configuredSeconds("barIn"), ease::out).fadeTo(1).onComplete([this] { animationFinished(); });
}

void OptionsScreen::doAnimateOut() {
    tween(*this, configuredSeconds("barOut"), ease::in).fadeTo(0).onComplete([this] { animationFinished(); });
}

} // namespace views
