/*
 * Shows a driver's picture on a button card and gives feedback while it is pressed. The
 * constructor stacks the picture on the background and centres it; mouseDown and mouseUp then swap
 * the background's texture, move the picture and play the sounds. The press sound's channel is
 * kept between the two calls so that the release can cut it short.
 */
#include "controls/map/AvatarButton.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr double PRESS_DIP = 3;
/// The driver stands on the card's hill.
constexpr double FEET_INSET = 14;

} // namespace

AvatarButton::AvatarButton(scene::TexturePtr upState, scene::TexturePtr downState, scene::TexturePtr picture,
                           zintar::display::SoundAsset<> buttonDownSound, zintar::display::SoundAsset<> buttonUpSound,
                           std::string avatar)
    : _upState(std::move(upState)),
      _downState(std::move(downState)),
      _buttonDownSound(std::move(buttonDownSound)),
      _buttonUpSound(std::move(buttonUpSound)),
      _avatar(std::move(avatar)) {
    _background = add<zintar::display::Image>(_upState);
    _background->setTouchable(true);
    _picture = add<zintar::display::Image>(std::move(picture));
    _picture->setPosition(std::round((_background->width() - _picture->width()) / 2),
                          std::round(_background->height() - FEET_INSET - _picture->height()));
    setTouchable(true);
}

void AvatarButton::mouseDown() {
    // The dip is relative, because the resting y depends on the picture's height. Each press
    // therefore needs exactly one release, or the picture drifts by 3.
    _picture->setY(_picture->y() + PRESS_DIP);
    _background->setTexture(_downState);
    if (_buttonDownSound) {
        _buttonDownSoundChannel = _buttonDownSound->play();
    }
}

void AvatarButton::mouseUp() {
    _picture->setY(_picture->y() - PRESS_DIP);
    _background->setTexture(_upState);
    // The press sound is stopped only when there is a release sound to take over from it;
    // otherwise it plays on.
    if (!_buttonUpSound) {
        return;
    }
    if (const auto channel = std::exchange(_buttonDownSoundChannel, nullptr)) {
        channel->stop();
    }
    _buttonUpSound->play();
}

} // namespace controls::map
