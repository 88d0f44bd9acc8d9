#pragma once

#include "scene/Geometry.h"

#include <array>
#include <cstdint>

namespace scene {

/// 0xRRGGBB; higher bits are ignored.
using Colour = std::uint32_t;

inline constexpr Colour WHITE = 0xFFFFFF;
inline constexpr Colour BLACK = 0x000000;

/// How an enlarged texture is sampled. A reduced one is always filtered.
enum class Smoothing { None, Bilinear };

enum class BlendMode {
    /// As the parent.
    Inherit,
    Normal,
    /// Overwrites pixels, alpha included.
    Replace,
};

struct Corner {
    Point position;
    /// From (0, 0) to (1, 1) over the untrimmed region; beyond that a repeating texture wraps.
    Point texCoords;
    Colour colour = WHITE;
    double alpha = 1;
};

/// Four free corners: top-left, top-right, bottom-left, bottom-right.
struct QuadShape {
    std::array<Corner, 4> corners;

    /// Shows a whole texture over a rectangle.
    static QuadShape of(const Rect& rect, Colour colour = WHITE, double alpha = 1) {
        return {{{{{rect.x, rect.y}, {0, 0}, colour, alpha},
                  {{rect.right(), rect.y}, {1, 0}, colour, alpha},
                  {{rect.x, rect.bottom()}, {0, 1}, colour, alpha},
                  {{rect.right(), rect.bottom()}, {1, 1}, colour, alpha}}}};
    }

    /// Shows only a part of the texture, given in its coordinates.
    void setTexRect(const Rect& part) {
        corners[0].texCoords = {part.x, part.y};
        corners[1].texCoords = {part.right(), part.y};
        corners[2].texCoords = {part.x, part.bottom()};
        corners[3].texCoords = {part.right(), part.bottom()};
    }

    Rect boundsUnder(const Matrix& matrix) const;
};

} // namespace scene
