/*
 * Picks the portrait or landscape stage from the screen's physical size, once at construction and
 * again on each recalculate. An installed application fills the screen, so its stage width follows
 * the screen's shape; elsewhere stage and viewport are the same fixed size.
 */
#include "shell/StageSizeCalculator.h"

#include "app/Config.h"
#include "foundation/util/Numbers.h"

#include <algorithm>

namespace app {

namespace {

constexpr platform::PixelSize PORTRAIT_STAGE{390, 585};
constexpr platform::PixelSize LANDSCAPE_STAGE{800, 600};
/// A screen whose short side is below this has no room for five boards.
constexpr double MIN_LANDSCAPE_INCHES = 4;

} // namespace

StageSizeCalculator::StageSizeCalculator(const platform::Window& stage) : _window(stage) {
    recalculate();
}

void StageSizeCalculator::recalculate() {
    const platform::PixelSize screen = _window.fullScreenSize();
    const double shortSideInches = std::min(screen.width, screen.height) / _window.dpi();
    _portraitMode = Config::isNativeApp() && shortSideInches < MIN_LANDSCAPE_INCHES;
    _stage = _portraitMode ? PORTRAIT_STAGE : LANDSCAPE_STAGE;
    _viewport = _stage;
    if (Config::isNativeApp()) {
        _viewport = oriented(screen, _portraitMode);
        const double aspectRatio = static_cast<double>(_viewport.width) / _viewport.height;
        // The height stays fixed and the width gives way: a portrait screen of 1080 by 1920 has
        // the ratio 0.5625, and 585 * 0.5625 makes the stage 329 wide.
        _stage.width = zintar::util::roundToInt(_stage.height * aspectRatio);
    }
}

platform::PixelSize oriented(platform::PixelSize size, bool portrait) {
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return portrait ? platform::PixelSize{shorter, longer} : platform::PixelSize{longer, shorter};
}

} // namespace app
