#pragma once

#include "display/Alias.h"
#include "display/Image.h"
#include "display/Sprite.h"

namespace controls {

/// Rays of light around the origin, hidden until triggered: one layer of a RayBurstComplex.
class RayRing : public display::Sprite {
public:
    static constexpr double DEFAULT_DURATION = 1.5;

    /// Starts afresh, whatever the ring is doing.
    virtual void trigger(double duration = DEFAULT_DURATION) = 0;
    virtual void stop() = 0;

    /// The scale at which a trigger starts.
    double baseScale = 1;

protected:
    RayRing() { setVisible(false); }

    /// The ray points up, with its foot on the origin.
    std::shared_ptr<display::Image> addRay(scene::TexturePtr texture) {
        auto ray = add<display::Image>(std::move(texture));
        ray->setPivot(ray->width() / 2, ray->height());
        return ray;
    }
};

} // namespace controls
