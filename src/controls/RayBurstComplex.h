#pragma once

#include "controls/RayRing.h"
#include "display/AssetRef.h"

#include <array>
#include <span>
#include <vector>

namespace controls {

/// One ring of a stack, by the name of its picture in a page.
struct RayLayer {
    const char* texture;
    int count;
    /// Seconds a turn.
    double speed;
    double alphaMax;
    double ringScale;
};

/// The light behind a racer, on the race screen's large board and on the results' cart.
inline constexpr std::array<RayLayer, 3> RACER_RAY_LAYERS{{
    {"glow_ray_2", 10, 20, 0.7, 0.32},
    {"glow_ray_3", 5, 36, 0.4, 0.4},
    {"glow_ray_4", 12, 15, 0.7, 0.54},
}};

/// A stack of rings of rays that is triggered and stopped as one. Later rings lie on top.
class RayBurstComplex : public display::Sprite {
public:
    void addRayBurst(const scene::TexturePtr& texture, int count, double speed = 15, double alphaMax = 1,
                     double ringScale = 1);
    /// A ring for each layer, bottom first.
    void addRayBursts(const display::PageAsset& page, std::span<const RayLayer> layers);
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
