/*
 * Runs a shown number towards a target. setValue() jumps there, while setTargetValue() fixes a
 * speed from the distance left and update() steps by it until the target is reached.
 */
#include "controls/map/StatBarValue.h"

#include <cmath>

namespace controls::map {

namespace {

/// A difference smaller than this is covered five times as fast.
constexpr double SMALL_CHANGE = 3;
constexpr double SMALL_CHANGE_SPEED_UP = 5;

} // namespace

void StatBarValue::setValue(double value) {
    _value = value;
    _targetValue = value;
    _speed = 0;
    showNumber(static_cast<long long>(std::trunc(value)));
}

void StatBarValue::setTargetValue(double value) {
    _targetValue = value;
    const double difference = _targetValue - _value;
    // Using the distance as the speed covers any larger change in one unit of time; a change of 2
    // runs at 10 and takes 0.2.
    _speed = std::abs(difference) < SMALL_CHANGE ? difference * SMALL_CHANGE_SPEED_UP : difference;
}

void StatBarValue::update(double deltaTime) {
    if (_value == _targetValue) {
        return;
    }
    _value += _speed * deltaTime;
    // A step past the target is cut back to it exactly, which lets the equality test above end the
    // run.
    if ((_speed >= 0 && _value > _targetValue) || (_speed <= 0 && _value < _targetValue)) {
        _value = _targetValue;
    }
    showNumber(static_cast<long long>(std::trunc(_value)));
}

} // namespace controls::map
