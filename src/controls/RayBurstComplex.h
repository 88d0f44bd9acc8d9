#pragma once

#include "controls/RayRing.h"

#include <vector>

namespace controls {

/// A stack of rings of rays that is triggered and stopped as one. Later rings lie on top.
class RayBurstComplex : public display::Sprite {
public:
    void addRayBurst(const scene::TexturePtr& texture, int count, double speed = 15, double alphaMax = 1,
                     double ringScale = 1);
    void addRayBurstRandom(const std::vector<scene::TexturePtr>& textures, int count, double ringScale = 1);

    /// A duration of 0 or less turns until it is stopped, as random rings always do.
    void trigger(double duration = RayRing::DEFAULT_DURATION);
    void stop();

    /// The scale that a trigger gives the whole stack.
    double baseScale = 1;

private:
    std::vector<std::shared_ptr<RayRing>> _bursts;
};

} // namespace controls
