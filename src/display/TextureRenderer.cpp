/*
 * Opens a canvas on the target texture in beginRender, sends clearing and drawing through it, and
 * drops it in endRender or dispose. Drawing outside that span throws.
 */
#include "display/TextureRenderer.h"

#include "foundation/util/Error.h"

namespace zintar::display {

using scene::Matrix;

void TextureRenderer::beginRender() {
    if (!_target) {
        throw util::Error("The texture renderer has no texture");
    }
    _canvas.emplace(_target);
}

void TextureRenderer::clear(double x, double y, double width, double height) {
    canvas().erase({x, y, width, height});
}

void TextureRenderer::render(scene::Node& node, double x, double y, double scaleX, double scaleY) {
    // The pivot moves to the origin first, so scaling and rotation turn about it and it lands on
    // (x, y). With pivot 10, scale 2, x 100 and no rotation, the node's point 15 lands at 110.
    canvas().draw(node, Matrix::translation(-node.pivotX(), -node.pivotY())
                            .then(Matrix::scaling(scaleX, scaleY))
                            .then(Matrix::rotation(node.rotation()))
                            .then(Matrix::translation(x, y)));
}

void TextureRenderer::dispose() {
    endRender();
    _target.reset();
}

scene::TextureCanvas& TextureRenderer::canvas() {
    if (!_canvas) {
        throw util::Error("The texture renderer draws only between beginRender and endRender");
    }
    return *_canvas;
}

} // namespace zintar::display
