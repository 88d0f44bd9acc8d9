#pragma once

#include "display/Sprite.h"
#include "scene/Touch.h"

namespace zintar::display::controls {

/// Makes a frame and its pieces take touches, and keeps those from its ancestors.
inline void swallowTouches(Sprite& frame) {
    frame.setTouchableRecurse(true);
    frame.listen(frame, scene::TOUCH, [&frame](events::Event& event, const scene::TouchEvent& touches) {
        if (touches.touchOn(frame)) {
            event.stopPropagation();
        }
    });
}

} // namespace zintar::display::controls
