/*
 * Reports the bounds of a hidden box from two mapped corners, the origin and _extent.
 */
#include "display/ForcedSize.h"

namespace zintar::display {

ForcedSize::ForcedSize(int width, int height) {
    setVisible(false);
    setTouchable(false);
    resize(width, height);
}

void ForcedSize::resize(int width, int height) {
    _extent = {static_cast<double>(width), static_cast<double>(height)};
}

scene::Rect ForcedSize::boundsUnder(const scene::Matrix& matrix) const {
    const scene::Point first = matrix.apply(scene::Point{});
    // Mirrored in x, a 100 by 50 box has a span of (-100, 50).
    const scene::Point span = matrix.apply(_extent) - first;
    return {first.x, first.y, span.x, span.y};
}

} // namespace zintar::display
