#pragma once

#include "bake/art/Art.h"

namespace bake {

/// The free texels on each side of a packed box, which keep filtering from reaching a neighbour.
inline constexpr int PADDING = 2;

struct Packing {
    Size size;
    /// The corner of each box, inside its padding.
    std::vector<Point> corners;
};

/// Packs boxes into exactly `size`; none if they do not fit.
std::optional<Packing> packInto(const std::vector<Size>& boxes, Size size);

/// Packs boxes into as small an area as can be found, at most `maxHeight` high; none if they do not fit.
std::optional<Packing> packTightly(const std::vector<Size>& boxes, int maxHeight = MAX_PAGE_SIDE);

} // namespace bake
