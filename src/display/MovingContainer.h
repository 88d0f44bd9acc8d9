#pragma once

#include "display/Sprite.h"

namespace zintar::display {

/// A sprite that glides to a target, each axis by itself at a constant speed, as its owner updates it.
class MovingContainer : public Sprite {
public:
    double targetX() const { return _alongX.target; }
    double targetY() const { return _alongY.target; }
    void setTargetX(double target) { _alongX.aim(x(), target); }
    void setTargetY(double target) { _alongY.aim(y(), target); }

    void update(double deltaTime) {
        setPosition(_alongX.advance(x(), speed * deltaTime), _alongY.advance(y(), speed * deltaTime));
    }

    /// Points per second.
    double speed = 1;

private:
    struct Axis {
        void aim(double from, double to) {
            target = to;
            direction = to > from ? 1 : -1;
        }

        double advance(double position, double distance) {
            position += direction * distance;
            if (direction * (position - target) > 0) {
                direction = 0;
                return target;
            }
            return position;
        }

        double target = 0;
        /// 0 is at rest.
        int direction = 0;
    };

    Axis _alongX;
    Axis _alongY;
};

} // namespace zintar::display
