#pragma once

#include "controls/map/particles/MapEmitter.h"

namespace controls::map::particles {

/// The train's smoke: puffs at a steady rate while it stands, and one for every stretch of track it covers.
class SmokeEmitter {
public:
    /// Movement of more than this, since the last puff that movement caused, forces a puff.
    static constexpr double X_TOLERANCE = 30.3;

    explicit SmokeEmitter(const zintar::config::ConfigNode& parameters);

    void update(double delta, MapParticleGroup& group, double x, double y);
    void dispose() {}

    double frameTime() const { return _frameTime; }

private:
    void puff(MapParticleGroup& group, double x, double y) const;

    int _particlesPerBurst;
    double _startScale, _startScaleVariance;
    double _endScale, _endScaleVariance;
    double _speed, _speedVariance;
    double _alpha, _alphaVariance;
    double _lifetime, _lifetimeVariance;
    double _dampening, _dampeningVariance;
    double _gravity;
    double _timeBetweenParticles;
    double _lastX = 0;
    double _frameTime = 0;
};

} // namespace controls::map::particles
