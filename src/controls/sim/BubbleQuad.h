#pragma once

#include "scene/QuadShape.h"
#include "scene/Texture.h"

namespace controls::sim {

/// The one quad that every bubble showing a given picture is drawn with: a square of two radii, top-left at the origin.
class BubbleQuad {
public:
    BubbleQuad(double width, double height, scene::TexturePtr texture);

    const scene::QuadShape& shape() const { return _shape; }
    const scene::TexturePtr& texture() const { return _texture; }

private:
    scene::QuadShape _shape;
    scene::TexturePtr _texture;
};

} // namespace controls::sim
