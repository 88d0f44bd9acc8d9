#pragma once

#include "display/Sprite.h"
#include "scene/Texture.h"

namespace zintar::display {

/// A left piece at the origin over a right piece that ends at `rWidth` and is cut off left of `edge`.
class ResponsiveImage : public Sprite {
public:
    ResponsiveImage(scene::TexturePtr leftTexture, scene::TexturePtr rightTexture, double rWidth, double edge = 0);
};

} // namespace zintar::display
