#pragma once

#include "display/Image.h"

namespace zintar::display {

/// Shows only a texture's centre column, row or point, so that it can be sized freely in that direction.
class StretchyImage : public Image {
public:
    enum Direction { STRETCH_X, STRETCH_Y, STRETCH_XY };

    StretchyImage(scene::TexturePtr texture, Direction stretchDirection) : Image(std::move(texture)) {
        const bool alongX = stretchDirection != STRETCH_Y;
        const bool alongY = stretchDirection != STRETCH_X;
        shape().setTexRect({alongX ? 0.5 : 0, alongY ? 0.5 : 0, alongX ? 0.0 : 1, alongY ? 0.0 : 1});
    }
};

} // namespace zintar::display
