#pragma once

#include "controls/sim/particles/SimParticle.h"
#include "display/particles/ParticleGroup.h"
#include "foundation/config/ConfigNode.h"

#include <array>
#include <utility>
#include <vector>

namespace controls::sim::particles {

using SimParticleGroup = zintar::display::particles::ParticleGroup<SimParticle>;

/// Turns one parameter set of the configuration into bursts of board particles.
class SimEmitter {
public:
    /// Where `variation` has a key that `params` has too, its value wins; keys only it has are ignored.
    explicit SimEmitter(const zintar::config::ConfigNode& params, const zintar::config::ConfigNode& variation = {});

    void doBurst(SimParticleGroup& group, double x, double y);
    void dispose() {}

    // Set by the effects, and kept until set again.
    double startTime = 0;
    double startTimeVariance = 0;
    double vacuumSpeed = 0;
    double vacuumSpeedVariance = 0;
    double vacuumX = 0;
    double vacuumY = 0;
    double particlesPerBurstMultiplier = 1;
    double speedMultiplier = 1;
    int rMin = 0;
    int rMax = 255;
    int gMin = 0;
    int gMax = 255;
    int bMin = 0;
    int bMax = 255;

private:
    void emit(SimParticle& particle, double x, double y);
    std::uint32_t drawColour() const;
    void advanceTextureCycle();

    double _particlesPerBurst = 0;
    double _scale = 1;
    double _scaleVariance = 0;
    double _initialSpread = 0;
    double _initialSpreadVariance = 0;
    double _speed = 0;
    double _speedVariance = 0;
    double _alpha = 1;
    double _alphaVariance = 0;
    double _lifetime = 1;
    double _lifetimeVariance = 0;
    double _fadeStartTime = 0;
    double _dampening = 0;
    double _gravity = 0;
    double _colourVarianceUp = 0;
    double _colourVarianceDown = 0;
    bool _randomRotation = false;
    /// [frame, count] pairs, used in turn.
    std::vector<std::pair<int, int>> _textures;
    std::size_t _texturePair = 0;
    int _textureFrame = 0;
    int _textureCounter = 0;
};

} // namespace controls::sim::particles
