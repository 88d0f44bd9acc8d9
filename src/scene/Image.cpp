/*
 * Draws a quad with its current texture, which cannot be null because the constructor and later
 * changes share one check.
 */
#include "scene/Image.h"

#include "foundation/util/Error.h"
#include "scene/Painter.h"

namespace scene {

Image::Image(TexturePtr texture) : Quad(0, 0) {
    // This must come before the fit, which reads the texture's size.
    setTexture(std::move(texture));
    fitToTexture();
}

void Image::setTexture(TexturePtr texture) {
    if (!texture) {
        throw zintar::util::Error("An image needs a texture");
    }
    _texture = std::move(texture);
}

void Image::fitToTexture() {
    resize(_texture->width(), _texture->height());
}

void Image::render(Painter& painter) {
    painter.drawQuad(shape(), _texture.get(), _smoothing);
}

} // namespace scene
