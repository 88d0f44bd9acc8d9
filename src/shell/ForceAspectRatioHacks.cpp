/*
 * Checks the screen's shape on each frame of an installed application and asks for the wanted
 * orientation when it is wrong. A countdown skips 2 frames at the start and 5 after each request,
 * so that readings taken during a turn don't trigger another.
 */
#include "shell/ForceAspectRatioHacks.h"

#include "app/Config.h"

namespace app {

using platform::AspectRatio;
using platform::Orientation;

ForceAspectRatioHacks::ForceAspectRatioHacks(platform::Window& window, bool portrait)
    : _stage(window), _portrait(portrait) {
    if (Config::isNativeApp()) {
        _stage.addListener(*this);
    }
}

void ForceAspectRatioHacks::setOrientation(AspectRatio aspectRatio) {
    _stage.setAspectRatio(aspectRatio);
    _countdown = ANDROID_CHANGE_ORIENTATION_DELAY;
}

void ForceAspectRatioHacks::onFrame() {
    if (_stage.autoOrients()) {
        _stage.setAutoOrients(false);
    }
    if (_countdown > 0) {
        --_countdown;
        return;
    }
    const auto [width, height] = _stage.fullScreenSize();
    if (reportAgreesWithShape() && (_portrait ? width >= height : width <= height)) {
        setOrientation(_portrait ? AspectRatio::Portrait : AspectRatio::Landscape);
    }
}

// Sides that contradict the reported orientation mean a turn is still under way. Equal sides never
// agree, so a square screen is left alone.
bool ForceAspectRatioHacks::reportAgreesWithShape() const {
    const auto [width, height] = _stage.fullScreenSize();
    const Orientation orientation = _stage.orientation();
    const bool rotated = orientation == Orientation::RotatedLeft || orientation == Orientation::RotatedRight;
    return rotated ? width > height : width < height;
}

} // namespace app
