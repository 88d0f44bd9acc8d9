#pragma once

#include "display/controls/ThreeSlice.h"

namespace zintar::display::controls {

/// A horizontal three-slice strip of a fixed width.
class Bar : public ThreeSlice {
public:
    Bar(int width, const scene::TexturePtr& edgeSubTexture, scene::TexturePtr midSubTexture)
        : ThreeSlice(edgeSubTexture, std::move(midSubTexture), HORIZONTAL) {
        layOut(width);
    }
};

} // namespace zintar::display::controls
