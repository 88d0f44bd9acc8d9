#pragma once

#include "scene/Quad.h"
#include "scene/Texture.h"

namespace scene {

/// A quad that shows a texture, tinted by its colour.
class Image : public Quad {
public:
    /// Takes the texture's size. Throws without a texture.
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return _texture; }
    /// Keeps the image's size. Throws without a texture.
    void setTexture(TexturePtr texture);
    void fitToTexture();

    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

    void render(Painter& painter) override;

private:
    TexturePtr _texture;
    Smoothing _smoothing = Smoothing::Bilinear;
};

} // namespace scene
