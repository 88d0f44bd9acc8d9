#pragma once

#include "scene/Geometry.h"

namespace views {

/// Where a box that asks about a piece of a panel stands: inside the panel, beside that piece. Both are in stage
/// points.
struct PanelPlace {
    scene::Rect panel;
    scene::Rect piece;
};

} // namespace views
