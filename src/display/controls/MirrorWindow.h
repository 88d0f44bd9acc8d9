#pragma once

#include "display/Sprite.h"
#include "scene/Texture.h"

namespace zintar::display::controls {

/// A frame made of its left half and that half's mirror image. It swallows touches.
class MirrorWindow : public Sprite {
public:
    /// The whole is twice the texture's width plus `offset`; a negative one overlaps the halves.
    explicit MirrorWindow(const scene::TexturePtr& texture, double offset = -1);
};

} // namespace zintar::display::controls
