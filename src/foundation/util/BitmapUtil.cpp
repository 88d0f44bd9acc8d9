/*
 * Draws a line with Bresenham's integer algorithm, one pixel for each step along the longer axis.
 */
#include "foundation/util/BitmapUtil.h"

#include <cstdlib>
#include <utility>

namespace zintar::util {

void BitmapUtil::rasterizeLine(platform::Bitmap& bmpData, int x0, int y0, int x1, int y1, std::uint32_t colour) {
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    // Makes x the longer axis; the fill below swaps the two back.
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const auto rgba = platform::Rgba::of(colour, static_cast<std::uint8_t>(colour >> 24));
    const int dx = x1 - x0;
    const int dy = std::abs(y1 - y0);
    const int step = y0 < y1 ? 1 : -1;
    // From (0,0) to (4,2), error starts at 2 and drops below zero after x = 1 and x = 3, so y runs
    // 0, 0, 1, 1, 2.
    int error = dx / 2;
    for (int x = x0, y = y0; x <= x1; ++x) {
        bmpData.fill({steep ? y : x, steep ? x : y, 1, 1}, rgba);
        error -= dy;
        if (error < 0) {
            y += step;
            error += dx;
        }
    }
}

} // namespace zintar::util
