#pragma once

#include "controls/map/StatBarField.h"

namespace controls::map {

/// A counter whose number runs to a new value in a second, or in a fifth of one for a small change.
class StatBarValue : public StatBarField {
public:
    using StatBarField::StatBarField;

    /// The target, as a whole number.
    int value() const { return static_cast<int>(_targetValue); }
    /// Jumps there.
    void setValue(double value);
    double targetValue() const { return _targetValue; }
    /// Runs there from the number shown.
    void setTargetValue(double value);
    double shownValue() const { return _value; }
    void update(double deltaTime);

private:
    double _value = 0;
    double _targetValue = 0;
    double _speed = 0;
};

} // namespace controls::map
