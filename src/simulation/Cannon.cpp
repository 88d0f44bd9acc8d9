#include "simulation/Cannon.h"

#include "foundation/util/Numbers.h"

#include <sleef.h>

namespace simulation {

SimVector Cannon::getAimVector(double angle) {
    // The C library's sine and cosine differ in the last bit between processors; these do not.
    return {Sleef_cinz_sind1_u10purec(angle), -Sleef_cinz_cosd1_u10purec(angle)};
}

int Cannon::calcTicksToAim(double angle, double tickDelta) const {
    return zintar::util::toInt(std::ceil(std::abs(angle - _position) / (_turnSpeed * tickDelta)));
}

void Cannon::lock() {
    _locked = true;
    _cachedTarget = _target;
}

void Cannon::unlock() {
    _target = nextTarget();
    _locked = false;
}

bool Cannon::update(double delta) {
    if (readyToFire()) {
        return false;
    }
    const double step = _turnSpeed * delta;
    if (std::abs(_target - _position) > step) {
        _position += _target < _position ? -step : step;
    } else {
        _position = _target;
    }
    return true;
}

} // namespace simulation
