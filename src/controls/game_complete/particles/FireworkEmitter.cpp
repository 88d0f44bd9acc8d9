/*
 * Throws sparks from a point in all directions, with a look and motion set by the configuration.
 * The constructor reads the settings once and makes the particle group under the parent; each
 * burst then claims free particles from it, initParticle gives every one its own varied values,
 * and update advances them. After dispose there is no group, and both burst and update return
 * without doing anything.
 */
#include "controls/game_complete/particles/FireworkEmitter.h"

#include "app/Config.h"
#include "controls/map/particles/EmitterParameters.h"
#include "platform/Host.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace controls::game_complete::particles {

using controls::map::particles::vary;

FireworkEmitter::FireworkEmitter(zintar::display::Sprite& parent, const zintar::display::PageAsset& boardPage) {
    const zintar::config::ConfigNode set = app::Config::at("animation.particles.fireworks");
    _parameters = {
        .particlesPerBurst = static_cast<int>(std::trunc(set["particles_per_burst"].number())),
        .scale = set["scale"].number(),
        .scaleVariance = set["scale_variance"].number(),
        .speed = set["speed"].number(),
        .speedVariance = set["speed_variance"].number(),
        .alpha = set["alpha"].number(),
        .alphaVariance = set["alpha_variance"].number(),
        .lifetime = set["lifetime"].number(),
        .lifetimeVariance = set["lifetime_variance"].number(),
        .fadeStartTime = set["fade_start_time"].number(),
        .fadeVariance = set["fade_variance"].number(),
        .dampening = set["dampening"].number(),
        .dampeningVariance = set["dampening_variance"].number(),
        .gravity = set["gravity"].number(),
        .colourVarianceUp = set["colour_variance_up"].number(),
        .colourVarianceDown = set["colour_variance_down"].number(),
    };
    _group = parent.add<Group>(set["max_particles"].integer());
    _group->setTexture(boardPage[set["texture"].text()], set["n_textures"].integer());
}

void FireworkEmitter::burst(double x, double y) {
    if (!_group) {
        return;
    }
    // With 40 sparks to a burst and 25 free slots, 25 are added; a full group skips the burst.
    const int count = std::min(_parameters.particlesPerBurst, _group->capacityLeft());
    if (count <= 0) {
        return;
    }
    _group->addParticles([&](FireworkParticle& particle) { initParticle(particle, x, y); }, count);
}

void FireworkEmitter::initParticle(FireworkParticle& particle, double x, double y) const {
    const Parameters& p = _parameters;
    particle.reset();
    particle.x = x;
    particle.y = y;
    // One angle serves both the flight and the picture's rotation. Sine goes to x and cosine to y,
    // so angle 0 flies along positive y.
    const double angle = platform::random() * 2 * std::numbers::pi;
    const double speed = vary(p.speed, p.speedVariance);
    particle.xVelocity = speed * std::sin(angle);
    particle.yVelocity = speed * std::cos(angle);
    particle.dampening = vary(p.dampening, p.dampeningVariance);
    particle.scale = vary(p.scale, p.scaleVariance);
    particle.startScale = particle.scale;
    particle.lifetime = vary(p.lifetime, p.lifetimeVariance);
    // The configured fade start is a share of this spark's own lifetime: 0.5 of a lifetime of 2
    // gives 1, which is then varied. The lifetime must therefore be set first.
    particle.fadeStartTime = vary(particle.lifetime * p.fadeStartTime, p.fadeVariance);
    particle.startAlpha = vary(p.alpha, p.alphaVariance);
    particle.alpha = particle.startAlpha;
    particle.rotation = angle;
    particle.gravity = p.gravity;
    // Spans from minus the down variance to plus the up variance: with 0.3 down and 0.1 up, a
    // random 0.5 gives -0.1.
    const double share = -p.colourVarianceDown + platform::random() * (p.colourVarianceUp + p.colourVarianceDown);
    particle.colour = tint(share);
    // Every spark shows the strip's first frame.
    particle.texture = 0;
}

std::uint32_t FireworkEmitter::tint(double share) {
    // A share of -0.1 gives 229.5, truncated to 229. The clamp keeps a channel within its byte, so
    // that it can't spill into the next one.
    const auto channel =
        static_cast<std::uint32_t>(std::clamp(static_cast<int>(std::trunc(255 + 255 * share)), 0, 255));
    // Packs the same value as red, green and blue, which makes a grey: 229 becomes 0xE5E5E5.
    return channel * 65536 + channel * 256 + channel;
}

void FireworkEmitter::update(double deltaTime) {
    if (_group) {
        _group->update(deltaTime);
    }
}

void FireworkEmitter::dispose() {
    _group.reset();
}

} // namespace controls::game_complete::particles
