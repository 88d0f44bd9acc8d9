/*
 * Wraps a single quad whose size is fixed at construction, while its colour can be changed later.
 */
#pragma once

#include "display/Sprite.h"
#include "scene/Quad.h"

namespace zintar::display::controls {

/// A rectangle of one colour.
class Placeholder : public Sprite {
public:
    Placeholder(double width, double height, double alpha = 1, scene::Colour color = scene::BLACK)
        : _quad(add<scene::Quad>(width, height, color)) {
        // Set on the quad, which leaves the sprite's own alpha untouched.
        _quad->setAlpha(alpha);
    }

    void setColor(scene::Colour color) { _quad->setColour(color); }

private:
    std::shared_ptr<scene::Quad> _quad;
};

} // namespace zintar::display::controls
