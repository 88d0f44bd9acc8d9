#pragma once

#include "controls/RayRing.h"

namespace controls {

/// A ring of equal rays that turns as one.
class RayBurst : public RayRing {
public:
    /// `turnSpeed` is the time of one turn in seconds.
    explicit RayBurst(const scene::TexturePtr& texture, int count = 12, double turnSpeed = 10, double alphaMax = 1);

    /// Flares and fades away over `duration`; with a duration of 0 or less, turns until it is stopped.
    void trigger(double duration = DEFAULT_DURATION) override;
    void stop() override;

private:
    scene::TweenPtr _tween;
    double _alphaMax;
    double _turnSpeed;
};

} // namespace controls
