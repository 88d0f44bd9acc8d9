#pragma once

#include "display/Sprite.h"
#include "scene/Touch.h"

namespace zintar::display {

/// An area, invisible by default, that keeps every touch on it from all that is behind it and from its ancestors.
class TouchBG : public Sprite {
public:
    /// The callback runs when a press that began on the area ends.
    TouchBG(double width, double height, std::function<void()> callback = {}, double alpha = 0,
            scene::Colour colour = scene::BLACK);

private:
    void onTouch(events::Event& event, const scene::TouchEvent& touches);

    std::function<void()> _callback;
};

} // namespace zintar::display
