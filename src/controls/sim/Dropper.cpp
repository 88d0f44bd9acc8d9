/*
 * Reads the configured ranges once, at construction, and draws a fresh random velocity and
 * acceleration from them for each bubble passed to `dropBubble`. The fall itself is run by
 * `Bubble::drop`, so nothing is remembered here from one drop to the next.
 */
#include "controls/sim/Dropper.h"

#include "app/Config.h"
#include "controls/sim/Bubble.h"
#include "platform/Host.h"

namespace controls::sim {

namespace {

// Scales the random value onto the range: with bounds -2 and 6, a value of 0.25 gives -2 + 0.25 *
// 8 = 0.
double between(double low, double high) {
    return low + platform::random() * (high - low);
}

} // namespace

Dropper::Dropper(double xMin, double xMax) : _xMin(xMin), _xMax(xMax) {
    const app::ConfigNode drop = app::Config::at("sim_ui.animation.drop");
    _delay = drop["delay"].number();
    _duration = drop["duration"].number();
    _velocityXMin = drop["velocity_x_min"].number();
    _velocityXMax = drop["velocity_x_max"].number();
    _velocityYMin = drop["velocity_y_min"].number();
    _velocityYMax = drop["velocity_y_max"].number();
    _accelXMin = drop["accel_x_min"].number();
    _accelXMax = drop["accel_x_max"].number();
    _accelYMin = drop["accel_y_min"].number();
    _accelYMax = drop["accel_y_max"].number();
}

void Dropper::dropBubble(Bubble& bubble, double extraDelay) {
    const double velocityX = between(_velocityXMin, _velocityXMax);
    const double velocityY = between(_velocityYMin, _velocityYMax);
    const double accelX = between(_accelXMin, _accelXMax);
    const double accelY = between(_accelYMin, _accelYMax);
    bubble.drop(velocityX, velocityY, accelX, accelY, 0, 0, _duration, extraDelay, _delay, _xMin, _xMax);
}

} // namespace controls::sim
