#include "scene/QuadShape.h"

namespace scene {

Rect QuadShape::boundsUnder(const Matrix& matrix) const {
    // Moving comes last, so that the size does not depend on the position by rounding.
    const Matrix linear{matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
    const Point first = linear.apply(corners[0].position);
    Rect bounds{first.x, first.y, 0, 0};
    for (const Corner& corner : corners) {
        const Point point = linear.apply(corner.position);
        bounds = bounds.united({point.x, point.y, 0, 0});
    }
    return {bounds.x + matrix.tx, bounds.y + matrix.ty, bounds.width, bounds.height};
}

} // namespace scene
