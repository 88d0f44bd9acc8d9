#pragma once

#include "display/Sprite.h"
#include "display/StretchyImage.h"

namespace zintar::display::controls {

/// An edge, a stretched middle and the edge mirrored, of any length: what bars and windows are made of.
class ThreeSlice : public Sprite {
public:
    enum Direction { HORIZONTAL, VERTICAL };

    /// White shows the textures' own colours.
    void tint(scene::Colour colour);

protected:
    ThreeSlice(const scene::TexturePtr& edge, scene::TexturePtr mid, Direction direction);

    void layOut(double length);

private:
    Direction _direction;
    std::shared_ptr<Image> _edge1;
    std::shared_ptr<Image> _edge2;
    std::shared_ptr<StretchyImage> _mid;
};

} // namespace zintar::display::controls
