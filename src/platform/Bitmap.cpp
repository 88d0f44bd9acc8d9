#include "platform/Bitmap.h"

#include <algorithm>

namespace platform {

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

Bitmap::Bitmap(int width, int height, Rgba fill, double scale)
    : _width(width), _height(height), _scale(scale), _pixels(static_cast<std::size_t>(width) * height, fill) {}

void Bitmap::fill(PixelRect area, Rgba colour) {
    area = area.intersection({0, 0, _width, _height});
    if (area.empty()) {
        return;
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::fill_n(&at(area.x, y), area.width, colour);
    }
}

void Bitmap::copyPixels(const Bitmap& source, PixelRect area, int toX, int toY) {
    const int shiftX = toX - area.x;
    const int shiftY = toY - area.y;
    area = area.intersection({0, 0, source._width, source._height}).intersection({-shiftX, -shiftY, _width, _height});
    if (area.empty()) {
        return;
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::copy_n(&source._pixels[source.index(area.x, y)], area.width, &at(area.x + shiftX, y + shiftY));
    }
}

} // namespace platform
