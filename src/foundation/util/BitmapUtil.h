#pragma once

#include "platform/Bitmap.h"

namespace zintar::util {

/// Drawing into a picture in memory, for debugging.
class BitmapUtil {
public:
    /// Replaces a line of single pixels, both ends included, with `colour` (0xAARRGGBB). Clipped to the picture.
    static void rasterizeLine(platform::Bitmap& bmpData, int x0, int y0, int x1, int y1, std::uint32_t colour);
};

} // namespace zintar::util
