/*
 * Collects rings of both kinds behind their common base and passes each trigger and stop on to
 * them in the order they were added. Rings are added before the trigger that should show them,
 * since they start hidden.
 */
#include "controls/RayBurstComplex.h"

#include "controls/RayBurst.h"
#include "controls/RayBurstRandom.h"

namespace controls {

void RayBurstComplex::addRayBurst(const scene::TexturePtr& texture, int count, double speed, double alphaMax,
                                  double ringScale) {
    _bursts.emplace_back(add<RayBurst>(texture, count, speed, alphaMax))->baseScale = ringScale;
}

void RayBurstComplex::addRayBursts(const display::PageAsset& page, std::span<const RayLayer> layers) {
    for (const RayLayer& layer : layers) {
        addRayBurst(page[layer.texture], layer.count, layer.speed, layer.alphaMax, layer.ringScale);
    }
}

void RayBurstComplex::addRayBurstRandom(const std::vector<scene::TexturePtr>& textures, int count, double ringScale) {
    _bursts.emplace_back(add<RayBurstRandom>(textures, count))->baseScale = ringScale;
}

void RayBurstComplex::trigger(double duration) {
    // Multiplies with each ring's own scale: a stack at 0.5 shows a ring of 0.32 at 0.16.
    setScale(baseScale);
    setVisible(true);
    for (const auto& burst : _bursts) {
        burst->trigger(duration);
    }
}

void RayBurstComplex::stop() {
    setVisible(false);
    for (const auto& burst : _bursts) {
        burst->stop();
    }
}

} // namespace controls
