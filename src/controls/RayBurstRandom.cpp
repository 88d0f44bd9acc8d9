#include "controls/RayBurstRandom.h"

#include "platform/Host.h"

#include <array>
#include <numbers>

namespace controls {

namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
constexpr double RAY_ALPHA = 0.5;
/// Neighbours turn at different speeds, so that they cross each other.
constexpr std::array TURN_TIMES{20.0, 23.0, 26.0};

} // namespace

RayBurstRandom::RayBurstRandom(const std::vector<scene::TexturePtr>& textures, int count) {
    for (int i = 0; i < count; ++i) {
        const auto& ray = _images.emplace_back(addRay(textures[i % textures.size()]));
        ray->setScaleX(platform::random() / 2 + 0.5);
        ray->setScaleY(platform::random() / 3 + 0.666);
        ray->setAlpha(RAY_ALPHA);
    }
}

void RayBurstRandom::trigger(double /*duration*/) {
    stop();
    setScale(baseScale);
    setVisible(true);
    for (std::size_t i = 0; i < _images.size(); ++i) {
        display::Image& ray = *_images[i];
        ray.setRotation(FULL_TURN * static_cast<double>(i) / static_cast<double>(_images.size()));
        // The angle is read back since it wraps: aiming from the unwrapped one would turn half the rays twice.
        tween(ray, TURN_TIMES[i % TURN_TIMES.size()])
            .rotateTo(ray.rotation() + FULL_TURN)
            .setRepeat(scene::Tween::ENDLESS);
    }
}

void RayBurstRandom::stop() {
    janitor().cleanupJugglees();
    setVisible(false);
}

} // namespace controls
