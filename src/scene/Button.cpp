/*
 * Turns touches into a pressed look and a TRIGGERED event. The visible face holds the picture and
 * label and takes no touches itself; an unseen quad beside it takes them. onTouch decides whether
 * the button is down, and setDown alone applies the look, so the texture setters call it again
 * with the present state.
 */
#include "scene/Button.h"

#include "platform/Media.h"
#include "platform/Window.h"

namespace scene {

namespace {

constexpr double PRESSED_SCALE = 0.92;
/// How far, in points of the stage, a press may stray outside and still count.
constexpr double DRAG_MARGIN = 30;

} // namespace

Button::Button(TexturePtr upTexture, std::string text, TexturePtr downTexture)
    : _upTexture(std::move(upTexture)),
      _downTexture(std::move(downTexture)),
      _face(emplaceChild<Container>()),
      _picture(_face->emplaceChild<Image>(_upTexture)),
      _label(_face->emplaceChild<TextField>(_picture->width(), _picture->height(), std::move(text))) {
    _label->setAutoScale(true);
    _face->setTouchable(false);
    _face->centrePivot();
    // With position and pivot alike, the face stays put at full size and shrinks about its centre:
    // one 100 wide spans 4 to 96 while pressed.
    _face->setPosition(_face->pivotX(), _face->pivotY());
    // The bounds and the touches go by this unseen quad, which does not shrink with the face.
    emplaceChild<Quad>(_picture->width(), _picture->height())->setAlpha(0);
    addEventListener(TOUCH, this, &Button::onTouch);
}

void Button::setUpTexture(TexturePtr texture) {
    _upTexture = std::move(texture);
    setDown(_down);
}

void Button::setDownTexture(TexturePtr texture) {
    _downTexture = std::move(texture);
    setDown(_down);
}

void Button::onTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(*this);
    platform::media().window.setCursor(touch ? platform::Cursor::Button : platform::Cursor::Auto);
    if (!touch) {
        return;
    }
    // Remembered because setDown clears it when the touch ends. Straying beyond the margin lets
    // the button up, and moving back presses it again.
    const bool wasDown = _down;
    const bool near = getBounds(nullptr).inflated(DRAG_MARGIN).contains(touch->position);
    setDown(near && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Moved));
    if (touch->phase == TouchPhase::Ended && wasDown && near) {
        bubbleEvent(TRIGGERED);
    }
}

void Button::setDown(bool down) {
    _down = down;
    _picture->setTexture(down && _downTexture ? _downTexture : _upTexture);
    _face->setScale(down && !_downTexture ? PRESSED_SCALE : 1);
}

} // namespace scene
