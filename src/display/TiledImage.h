#pragma once

#include "display/Sprite.h"
#include "scene/Texture.h"

namespace zintar::display {

/// A grid of copies of one texture. Mirrored, every other column and row is flipped, so that any picture tiles.
class TiledImage : public Sprite {
public:
    /// There is at least one tile each way.
    TiledImage(const scene::TexturePtr& texture, int tileX, int tileY, bool mirror = false);

    double segmentWidth() const { return _segmentWidth; }

private:
    double _segmentWidth = 0;
};

} // namespace zintar::display
