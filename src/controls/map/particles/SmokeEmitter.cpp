/*
 * Makes smoke from two triggers: distance covered and time passed. The update compares x with the
 * place of the last movement puff; if that is too near, a timer decides instead. Both ways lead to
 * the same puff, which fills in particles that rise, fade and change size by their own update.
 */
#include "controls/map/particles/SmokeEmitter.h"

#include "controls/map/particles/EmitterParameters.h"
#include "platform/Host.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace controls::map::particles {

namespace {

/// How far off the vertical a puff may rise.
constexpr double DRIFT = 0.15;

} // namespace

SmokeEmitter::SmokeEmitter(const zintar::config::ConfigNode& parameters)
    : _particlesPerBurst(static_cast<int>(std::trunc(parameter(parameters, "particles_per_burst", 5)))),
      _startScale(parameter(parameters, "start_scale", 1)),
      _startScaleVariance(parameter(parameters, "start_scale_variance", 0)),
      _endScale(parameter(parameters, "end_scale", 0)),
      _endScaleVariance(parameter(parameters, "end_scale_variance", 0)),
      _speed(parameter(parameters, "speed", 0)),
      _speedVariance(parameter(parameters, "speed_variance", 0)),
      _alpha(parameter(parameters, "alpha", 1)),
      _alphaVariance(parameter(parameters, "alpha_variance", 0)),
      _lifetime(parameter(parameters, "lifetime", 1)),
      _lifetimeVariance(parameter(parameters, "lifetime_variance", 0)),
      _dampening(parameter(parameters, "dampening", 0)),
      _dampeningVariance(parameter(parameters, "dampening_variance", 0)),
      _gravity(parameter(parameters, "gravity", 0)) {
    const double perSecond = parameter(parameters, "particles_per_second", 4);
    // At no puffs a second only movement makes smoke.
    _timeBetweenParticles = perSecond > 0 ? 1 / perSecond : std::numeric_limits<double>::infinity();
}

void SmokeEmitter::update(double delta, MapParticleGroup& group, double x, double y) {
    // With the last movement puff at x 100, 130 is still too near and 131 is far enough. A jump of
    // any length gives one puff. Timed puffs leave the last x alone, so slow movement adds up
    // until it counts.
    if (std::abs(_lastX - x) > X_TOLERANCE) {
        _lastX = x;
        // Restarts the wait, so a timed puff does not follow right behind this one.
        _frameTime = 0;
        puff(group, x, y);
        return;
    }
    _frameTime += delta;
    // A long frame catches up: at 4 puffs a second the gap is 0.25, so 0.6 seconds give two puffs
    // and 0.1 is carried over. An infinite gap is never passed.
    while (_frameTime > _timeBetweenParticles) {
        puff(group, x, y);
        _frameTime -= _timeBetweenParticles;
    }
}

void SmokeEmitter::puff(MapParticleGroup& group, double x, double y) const {
    group.addParticles(
        [&](MapParticle& particle) {
            particle.reset();
            particle.x = x;
            particle.y = y;
            const double angle = (platform::random() * 2 - 1) * DRIFT;
            const double speed = vary(_speed, _speedVariance);
            particle.xVelocity = speed * std::sin(angle);
            // Negative y is up; the small angle, in radians, only tilts the path to either side.
            particle.yVelocity = -speed * std::cos(angle);
            particle.dampening = vary(_dampening, _dampeningVariance);
            particle.scale = vary(_startScale, _startScaleVariance);
            particle.startScale = particle.scale;
            particle.endScale = vary(_endScale, _endScaleVariance);
            // The fade's start stays at the reset's 0, so fading and scaling run over the whole
            // life: a puff that lives 2 seconds is a quarter through after 0.5.
            particle.lifetime = vary(_lifetime, _lifetimeVariance);
            // Set here as well as in the start value, so the puff has its own opacity before its
            // first update.
            particle.alpha = vary(_alpha, _alphaVariance);
            particle.startAlpha = particle.alpha;
            particle.rotation = platform::random() * 2 * std::numbers::pi;
            particle.gravity = _gravity;
            particle.colour = 0xFFFFFF;
            particle.texture = 0;
        },
        _particlesPerBurst);
}

} // namespace controls::map::particles
