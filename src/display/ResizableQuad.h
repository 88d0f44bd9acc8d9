#pragma once

#include "display/Alias.h"
#include "scene/Quad.h"

namespace zintar::display {

/// A plain quad whose size is set again with resize. It takes no touches until told to.
class ResizableQuad : public scene::Quad {
public:
    ResizableQuad(double width, double height, scene::Colour colour = scene::WHITE) : Quad(width, height, colour) {
        setTouchable(false);
    }
};

} // namespace zintar::display
