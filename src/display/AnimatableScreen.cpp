#include "display/AnimatableScreen.h"

namespace zintar::display {

void AnimatableScreen::animateIn(std::function<void()> callback) {
    _callback = std::move(callback);
    _animatingIn = true;
    doAnimateIn();
}

void AnimatableScreen::animateOut(std::function<void()> callback) {
    _callback = std::move(callback);
    _animatingOut = true;
    doAnimateOut();
}

void AnimatableScreen::animationFinished() {
    const std::function<void()> callback = std::exchange(_callback, nullptr);
    if (!callback) {
        return;
    }
    callback();
    // This also drops the callback of an animation that the one above has started.
    _callback = nullptr;
    _animatingIn = false;
    _animatingOut = false;
}

} // namespace zintar::display
