/*
 * Redirects painting into one texture's region. The constructor opens the GPU pass and the
 * destructor ends it.
 */
#include "scene/TextureCanvas.h"

#include "platform/Media.h"

namespace scene {

TextureCanvas::TextureCanvas(TexturePtr target) : _target(std::move(target)) {
    const Rect& region = _target->region();
    const double scale = _target->scale();
    platform::media().gpu.beginTexturePass(_target->page()->gpuTexture());
    // Scales first, then shifts: at scale 2 with the region at (100, 50), the point (10, 10) lands
    // on texel (120, 70).
    _painter.begin(Matrix::scaling(scale, scale).then(Matrix::translation(region.x, region.y)),
                   {0, 0, region.width / scale, region.height / scale}, _target->page()->size());
}

TextureCanvas::~TextureCanvas() {
    platform::media().gpu.endPass();
}

void TextureCanvas::erase(const Rect& area) {
    _painter.erase(area);
    _painter.flush();
}

void TextureCanvas::draw(Node& node, const Matrix& transform) {
    _painter.drawNode(node, transform, 1);
    _painter.flush();
}

} // namespace scene
