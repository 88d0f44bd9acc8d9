/*
 * Fits content into an outer area at its own proportions, centred, each side at least one pixel.
 */
#include "desktop/media/Screen.h"

#include <algorithm>
#include <cmath>

namespace desktop {

platform::PixelRect letterbox(platform::PixelSize content, platform::PixelSize outer) {
    // The tighter side decides: 400x300 in 1000x600 is scaled by 2, to 800x600 at x 100.
    const double scale =
        std::min(static_cast<double>(outer.width) / content.width, static_cast<double>(outer.height) / content.height);
    const auto scaled = [scale](int side) { return std::max(static_cast<int>(std::lround(side * scale)), 1); };
    const int width = scaled(content.width);
    const int height = scaled(content.height);
    return {(outer.width - width) / 2, (outer.height - height) / 2, width, height};
}

} // namespace desktop
