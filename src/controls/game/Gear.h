#pragma once

#include "display/Alias.h"
#include "display/Image.h"
#include "display/LoadableSprite.h"

namespace controls {

/// A wheel that rolls without slipping: its angle follows a position along its path. The hub is at the origin.
class Gear : public display::LoadableSprite {
public:
    /// The picture is square. The rolling diameter need not match its size.
    Gear(scene::TexturePtr texture, double diameter, double baseRotation = 0.18);

    double diameter() const { return _diameter; }
    double circumference() const { return _circumference; }
    void positionalRotation(double position);
    /// The wheel's angle, within -pi..pi.
    double getRotation() const { return _gear->rotation(); }

private:
    double _diameter;
    double _circumference;
    double _baseRotation;
    std::shared_ptr<display::Image> _gear;
};

} // namespace controls
