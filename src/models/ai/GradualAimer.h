#pragma once

namespace models {

class Aimer;

/// Moves the cannon's target along one segment of a turn, at a hand's speed.
class GradualAimer {
public:
    explicit GradualAimer(Aimer& aimer) : _aimer(aimer) {}

    void clearAim();
    void startAim(double target);
    /// True once the segment is complete.
    bool update(double delta);

private:
    Aimer& _aimer;
    double _segmentTarget = 0;
    /// The signed angle still to turn.
    double _segmentLeft = 0;
    double _aimSpeed = 0;
};

} // namespace models
