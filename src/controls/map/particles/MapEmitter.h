#pragma once

#include "controls/map/particles/MapParticle.h"
#include "display/particles/ParticleGroup.h"
#include "foundation/config/ConfigNode.h"

namespace controls::map::particles {

using MapParticleGroup = zintar::display::particles::ParticleGroup<MapParticle>;

/// The burst of an opening lock: particles flying out in every direction.
class MapEmitter {
public:
    /// Reads the parameter set once.
    explicit MapEmitter(const zintar::config::ConfigNode& parameters);

    /// As many as the group has room for; none when it is full.
    void doBurst(MapParticleGroup& group, double x, double y) const;
    void dispose() {}

private:
    int _particlesPerBurst;
    double _scale, _scaleVariance;
    double _speed, _speedVariance;
    double _alpha, _alphaVariance;
    double _lifetime, _lifetimeVariance;
    double _fadeStartTime, _fadeVariance;
    double _dampening, _dampeningVariance;
    double _gravity;
};

} // namespace controls::map::particles
