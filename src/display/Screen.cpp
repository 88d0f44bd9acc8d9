/*
 * Forwards a screen's hiding and shown state to its manager; without a manager the screen counts
 * as hidden and hideScreen does nothing.
 */
#include "display/Screen.h"

#include "display/ScreenManager.h"

namespace zintar::display {

Screen::Screen() {
    setTouchable(true);
}

void Screen::dispose() {
    _manager = nullptr;
    LoadableSprite::dispose();
}

void Screen::hideScreen() {
    if (isShown()) {
        _manager->hideScreen(*this);
    }
}

bool Screen::isShown() const {
    return _manager && _manager->isScreenShown(*this);
}

} // namespace zintar::display
