#pragma once

#include "display/controls/ThreeSlice.h"

namespace zintar::display::controls {

/// A three-slice frame that can be resized along its direction. It swallows touches.
class Window : public ThreeSlice {
public:
    static constexpr double MIN_SIZE = 64;

    Window(double size, const scene::TexturePtr& edge, scene::TexturePtr mid, Direction direction = HORIZONTAL);

    void setSize(double size) { layOut(std::max(size, MIN_SIZE)); }
};

} // namespace zintar::display::controls
