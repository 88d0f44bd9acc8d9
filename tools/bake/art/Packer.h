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

/// Boxes packed onto several pages.
struct Spread {
    std::vector<Size> pages;
    /// For each box, the page that holds it and its corner there, inside its padding.
    std::vector<std::size_t> pageOf;
    std::vector<Point> corners;
};

/// Packs boxes into exactly `size`; none if they do not fit.
std::optional<Packing> packInto(const std::vector<Size>& boxes, Size size);

/// Packs boxes into as small an area as can be found, at most `maxHeight` high; none if they do not fit.
std::optional<Packing> packTightly(const std::vector<Size>& boxes, int maxHeight = MAX_PAGE_SIDE);

/// Packs boxes tightly onto pages of at most MAX_PAGE_SIDE a side, the first `together` boxes all on the first. Boxes
/// that fit one page in the shape they take unbounded keep to it. Otherwise the boxes of one group, where `groups`
/// gives each box's, are kept on one page where every group fits one and more than one page is needed; failing that
/// they go on as few pages as hold them, or on one more where that saves memory. None if a box, or those that go
/// together, are larger than a page.
std::optional<Spread> packOnPages(const std::vector<Size>& boxes, std::size_t together = 0,
                                  const std::vector<std::size_t>& groups = {});

} // namespace bake
