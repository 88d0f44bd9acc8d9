#pragma once

namespace controls::sim {

class Bubble;

/// Lets dropped bubbles fall, each with a velocity and a pull of its own, bouncing off the side walls.
class Dropper {
public:
    /// The walls, in board coordinates, that a falling centre bounces off.
    Dropper(double xMin, double xMax);

    void beginChain() {}
    /// `extraDelay` is waited out after the configured delay.
    void dropBubble(Bubble& bubble, double extraDelay);
    void dispose() {}

private:
    double _xMin;
    double _xMax;
    double _delay;
    double _duration;
    double _velocityXMin;
    double _velocityXMax;
    double _velocityYMin;
    double _velocityYMax;
    double _accelXMin;
    double _accelXMax;
    double _accelYMin;
    double _accelYMax;
};

} // namespace controls::sim
