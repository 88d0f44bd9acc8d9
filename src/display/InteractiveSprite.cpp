/*
 * Turns touch events into the press, drag, click and hover hooks. While _down is set, a mouseUp is
 * still owed for the last mouseDown; while _armed is set, that press may still click. Both flags
 * are cleared before their hooks run, so a hook that calls back in cannot set off the same one
 * again.
 */
#include "display/InteractiveSprite.h"

#include "platform/Media.h"
#include "platform/Window.h"

namespace zintar::display {

using scene::TouchPhase;

InteractiveSprite::InteractiveSprite() {
    setTouchable(true);
    listen(*this, scene::TOUCH, this, &InteractiveSprite::onTouch);
}

void InteractiveSprite::dispose() {
    // If a mouseUp hook disposes the sprite, this stops the click that onTouch would make next.
    _armed = false;
    Sprite::dispose();
}

void InteractiveSprite::cancelClick() {
    _armed = false;
    release();
}

void InteractiveSprite::internalClick() {
    if (std::exchange(_armed, false)) {
        click();
    }
}

void InteractiveSprite::onTouch(const scene::TouchEvent& event) {
    const scene::Touch* touch = event.touchOn(*this);
    platform::media().window.setCursor(touch ? platform::Cursor::Button : platform::Cursor::Auto);
    if (!touch) {
        hoverOut();
        return;
    }
    switch (touch->phase) {
    case TouchPhase::Began:
        _down = _armed = true;
        mouseDown();
        break;
    case TouchPhase::Moved:
        onDrag(*touch);
        break;
    case TouchPhase::Ended:
        release();
        internalClick();
        break;
    case TouchPhase::Cancelled:
        cancelClick();
        break;
    case TouchPhase::Hover:
        hoverIn();
        break;
    }
}

void InteractiveSprite::onDrag(const scene::Touch& touch) {
    // The union with itself rights the bounds of a mirrored control with a forced size.
    const scene::Rect box = getBounds(nullptr);
    const scene::Rect reach = box.united(box).inflated(MAX_DRAG_DIST);
    const auto [touchX, touchY] = touch.position;
    // With bounds from 100 to 200 in x, touches at 90 and 210 keep the press and one at 211
    // cancels it.
    if (touchX < reach.x || touchY < reach.y || touchX > reach.right() || touchY > reach.bottom()) {
        cancelClick();
    } else if (_armed) {
        moved(touch);
    }
}

void InteractiveSprite::release() {
    if (std::exchange(_down, false)) {
        mouseUp();
    }
}

} // namespace zintar::display
