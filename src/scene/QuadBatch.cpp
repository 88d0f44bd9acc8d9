/*
 * Bakes each quad's transform and alpha into its own copy of the shape, so that measuring and
 * drawing need just walk the entries in order.
 */
#include "scene/QuadBatch.h"

#include "scene/Painter.h"

namespace scene {

void QuadBatch::add(const QuadShape& shape, TexturePtr texture, const Matrix& transform, double alpha,
                    Smoothing smoothing) {
    _entries.push_back({shape, std::move(texture), smoothing});
    for (Corner& corner : _entries.back().shape.corners) {
        corner.position = transform.apply(corner.position);
        corner.alpha *= alpha;
    }
}

void QuadBatch::dispose() {
    clear();
    Node::dispose();
}

Rect QuadBatch::boundsUnder(const Matrix& matrix) const {
    // An empty batch falls back on the base class. Otherwise the first quad seeds the union, so
    // that no point foreign to the quads is brought in.
    Rect bounds = _entries.empty() ? Node::boundsUnder(matrix) : _entries.front().shape.boundsUnder(matrix);
    for (const Entry& entry : _entries) {
        bounds = bounds.united(entry.shape.boundsUnder(matrix));
    }
    return bounds;
}

void QuadBatch::render(Painter& painter) {
    for (const Entry& entry : _entries) {
        painter.drawQuad(entry.shape, entry.texture.get(), entry.smoothing);
    }
}

} // namespace scene
