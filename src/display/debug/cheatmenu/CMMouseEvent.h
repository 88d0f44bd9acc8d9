#pragma once

#include "scene/Geometry.h"

namespace zintar::display::debug::cheatmenu {

/// What the pointer did, as the menus and their rows hear it.
struct CMMouseEvent {
    enum What { MOTION = 1, LEFT_DOWN, LEFT_UP, WHEEL };

    What what = MOTION;
    int delta = 0;
    /// In the cheat menu's space.
    scene::Point globalPos;
    /// In the space of whoever receives the event.
    scene::Point localPos;
};

} // namespace zintar::display::debug::cheatmenu
