#pragma once

#include "shell/SoundProxy.h"
#include "simulation/SimVector.h"

#include <vector>

namespace controls::sim {

namespace particles {
class ParticleManager;
}

class BoardSounds;
class Bubble;

/// Times the pops of a board: a chain of pops shrinks bubble after bubble on a rising stagger, each with its sound
/// panned across the chain, and a blast along a row bursts outward one cell at a time.
class Popper {
public:
    /// Either may be missing; `sounds` and `particleManager` must outlive the popper.
    Popper(const BoardSounds* sounds, particles::ParticleManager* particleManager);

    void beginChain(double panCenter, int count);
    void popBubble(Bubble& bubble, bool playSound, bool lineExplosion, double extraDelay);
    /// `radius` counts the cells along the row on each side.
    void setLineExplosionCenter(simulation::SimVector center, int radius);
    void update(double delta);
    void dispose();

    // What the chain and the row stand at.
    const std::vector<double>& delays() const { return _delays; }
    const std::vector<double>& lineTimers() const { return _lineTimers; }
    const app::SoundTransform& leftPan() const { return _leftPan; }
    const app::SoundTransform& rightPan() const { return _rightPan; }

private:
    const BoardSounds* _sounds;
    particles::ParticleManager* _particles;

    int _maxUnique;
    double _scaleDuration;
    double _scaleTarget;
    double _staggerMin;
    double _staggerMax;
    double _timeSpacing;
    double _radius;
    double _boardWidth;
    double _halfPopPanWidth;
    double _halfChainWidth;

    std::vector<double> _delays;
    int _popCount = 0;
    int _chainSize = 0;
    double _panCenter = 0;
    app::SoundTransform _leftPan;
    app::SoundTransform _rightPan;
    simulation::SimVector _lineCenter;
    std::vector<double> _lineTimers;
};

} // namespace controls::sim
