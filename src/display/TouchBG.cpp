/*
 * Covers an area with one quad, swallows the touch events on it and reports the end of a press.
 */
#include "display/TouchBG.h"

#include "scene/Quad.h"

namespace zintar::display {

TouchBG::TouchBG(double width, double height, std::function<void()> callback, double alpha, scene::Colour colour)
    : _callback(std::move(callback)) {
    setTouchable(true);
    const auto bg = add<scene::Quad>(width, height, colour);
    bg->setCornerAlphas(alpha);
    listen(*bg, scene::TOUCH, this, &TouchBG::onTouch);
}

void TouchBG::onTouch(events::Event& event, const scene::TouchEvent& touches) {
    const scene::Touch* touch = touches.touchOn(*this);
    if (!touch) {
        return;
    }
    // This comes before the phase check, so the event stops in every phase, even when there is no
    // callback.
    event.stopImmediatePropagation();
    if (touch->phase == scene::TouchPhase::Ended && _callback) {
        _callback();
    }
}

} // namespace zintar::display
