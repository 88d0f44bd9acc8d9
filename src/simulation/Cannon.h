#pragma once

#include "simulation/SimVector.h"

namespace simulation {

/// The barrel. Angles are radians: 0 points straight up and positive angles turn to the right.
class Cannon {
public:
    explicit Cannon(double turnSpeed) : _turnSpeed(turnSpeed) {}

    /// The unit direction of a shot, bit for bit the same on every machine.
    static SimVector getAimVector(double angle);

    double position() const { return _position; }
    double target() const { return _target; }
    /// The latest aim asked for, which differs from `target` only while locked.
    double nextTarget() const { return _locked ? _cachedTarget : _target; }
    /// Radians per second.
    double turnSpeed() const { return _turnSpeed; }
    bool isLocked() const { return _locked; }
    /// The barrel stands at its target.
    bool readyToFire() const { return _position == _target; }
    int calcTicksToAim(double angle, double tickDelta) const;

    /// While locked, the aim waits for `unlock`.
    void setTarget(double angle) { (_locked ? _cachedTarget : _target) = angle; }
    void lock();
    /// Does nothing unless locked, so that a shot cancelled before its lock cannot restore an old target.
    void unlock();
    /// Turns toward the target and answers whether the barrel moved.
    bool update(double delta);
    void reset() { *this = Cannon(_turnSpeed); }

private:
    double _turnSpeed;
    double _position = 0;
    double _target = 0;
    double _cachedTarget = 0;
    bool _locked = false;
};

} // namespace simulation
