/*
 * Lays a label and an optional icon over a face picture, and swaps the face and lowers both while
 * the button is held. A change of text or icon ends in centre, which sets the horizontal places,
 * while setDip sets the vertical ones.
 */
#include "controls/PushButton.h"

#include <cmath>

namespace controls {

namespace {

constexpr double LABEL_PADDING = 8;
constexpr double ICON_GAP = 3;

} // namespace

PushButton::PushButton(scene::TexturePtr upTexture, scene::TexturePtr downTexture, ButtonSounds sounds,
                       std::string_view text, double textDip, double shadowSize)
    : _downTexture(std::move(downTexture)),
      _upTexture(std::move(upTexture)),
      _sounds(std::move(sounds)),
      _textDip(textDip),
      _shadowSize(shadowSize),
      _button(add<display::Image>(_upTexture)) {
    _button->setTouchable(true);
    const double faceHeight = _button->height() - _shadowSize;
    _text = add<display::TextField>(_button->width(), faceHeight, "", faceHeight - LABEL_PADDING);
    _text->setHAlign(scene::HAlign::Left);
    _text->setAutoScale(true);
    setText(text);
}

void PushButton::setText(std::string_view text) {
    // centre left the box as narrow as the last label, so it gets the whole face back before the
    // new text is measured.
    _text->setWidth(_button->width());
    _text->setText(text);
    centre();
}

void PushButton::setIcon(const scene::TexturePtr& texture) {
    if (texture) {
        if (!_icon) {
            _icon = add<display::Image>(texture);
        }
        _icon->setTexture(texture);
        _icon->fitToTexture();
        // The new picture may have another height. Passing the label's present dip keeps the two
        // level even during a press.
        setDip(_text->y());
    }
    if (_icon) {
        _icon->setVisible(texture != nullptr);
    }
    centre();
}

void PushButton::mouseDown() {
    setDip(_textDip);
    _button->setTexture(_downTexture);
    if (_sounds.down) {
        _buttonDownSoundChannel = _sounds.down->play();
    }
}

void PushButton::mouseUp() {
    setDip(0);
    _button->setTexture(_upTexture);
    // Without a release sound the press sound plays on; otherwise it is stopped first.
    if (!_sounds.up) {
        return;
    }
    if (const auto channel = std::exchange(_buttonDownSoundChannel, nullptr)) {
        channel->stop();
    }
    _sounds.up->play();
}

void PushButton::centre() {
    // Rounded up, since a box a hair too narrow would shrink or wrap the label.
    const double labelWidth = std::ceil(_text->textBounds().width);
    _text->setWidth(labelWidth);
    if (!_icon || !_icon->visible()) {
        _text->setX((_button->width() - labelWidth) / 2);
        return;
    }
    const double gap = labelWidth > 0 ? ICON_GAP : 0;
    // With a face of 100, a label of 40 and an icon of 20, the icon starts at 18.5 and the label
    // at 41.5.
    _icon->setX((_button->width() - labelWidth - _icon->width() - gap) / 2);
    _text->setX(_icon->x() + _icon->width() + gap);
}

void PushButton::setDip(double dip) {
    _text->setY(dip);
    if (_icon) {
        _icon->setY(dip + (_button->height() - _icon->height() - _shadowSize) / 2);
    }
}

} // namespace controls
