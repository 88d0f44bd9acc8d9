/*
 * Turns one parameter set into bursts of particles for a group that the caller passes in. The
 * settings are fixed at construction, and a burst draws fresh values for its particles, so one
 * emitter can serve many bursts. The particles then move and fade by their own update, without the
 * emitter.
 */
#include "controls/map/particles/MapEmitter.h"

#include "controls/map/particles/EmitterParameters.h"
#include "platform/Host.h"

#include <cmath>
#include <numbers>

namespace controls::map::particles {

// Missing keys fall back to a still, opaque particle that lives one second, but to a burst of no
// particles. A fractional count is cut, so 2.9 gives 2.
MapEmitter::MapEmitter(const zintar::config::ConfigNode& parameters)
    : _particlesPerBurst(static_cast<int>(std::trunc(parameter(parameters, "particles_per_burst", 0)))),
      _scale(parameter(parameters, "scale", 1)),
      _scaleVariance(parameter(parameters, "scale_variance", 0)),
      _speed(parameter(parameters, "speed", 0)),
      _speedVariance(parameter(parameters, "speed_variance", 0)),
      _alpha(parameter(parameters, "alpha", 1)),
      _alphaVariance(parameter(parameters, "alpha_variance", 0)),
      _lifetime(parameter(parameters, "lifetime", 1)),
      _lifetimeVariance(parameter(parameters, "lifetime_variance", 0)),
      _fadeStartTime(parameter(parameters, "fade_start_time", 0)),
      _fadeVariance(parameter(parameters, "fade_variance", 0)),
      _dampening(parameter(parameters, "dampening", 0)),
      _dampeningVariance(parameter(parameters, "dampening_variance", 0)),
      _gravity(parameter(parameters, "gravity", 0)) {}

void MapEmitter::doBurst(MapParticleGroup& group, double x, double y) const {
    group.addParticles(
        [&](MapParticle& particle) {
            // Starts from defaults, so nothing of an earlier particle remains. The end scale is
            // not set below and stays 0: the particle shrinks to nothing as it fades.
            particle.reset();
            particle.x = x;
            particle.y = y;
            const double angle = platform::random() * 2 * std::numbers::pi;
            const double speed = vary(_speed, _speedVariance);
            // Angle 0 points down the screen, since y grows downward; the same angle also turns
            // the picture.
            particle.xVelocity = speed * std::sin(angle);
            particle.yVelocity = speed * std::cos(angle);
            particle.dampening = vary(_dampening, _dampeningVariance);
            particle.scale = vary(_scale, _scaleVariance);
            // The fade scales from this copy, so it is taken after the random draw.
            particle.startScale = particle.scale;
            particle.lifetime = vary(_lifetime, _lifetimeVariance);
            // The setting is a share of this particle's own lifetime, its variance is in seconds:
            // a lifetime of 2 with a share of 0.5 starts the fade at 1 second, give or take the
            // variance.
            particle.fadeStartTime = vary(particle.lifetime * _fadeStartTime, _fadeVariance);
            // The opacity itself stays as the reset left it until the first update.
            particle.startAlpha = vary(_alpha, _alphaVariance);
            particle.rotation = angle;
            particle.gravity = _gravity;
            particle.colour = 0xFFFFFF;
            particle.texture = 0;
        },
        _particlesPerBurst);
}

} // namespace controls::map::particles
