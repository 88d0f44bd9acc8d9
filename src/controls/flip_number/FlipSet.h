#pragma once

#include "controls/flip_number/FlipNumber.h"

#include <vector>

namespace controls {

/// A row of flip-clock faces that shows the last digits of a whole number. Negative values count as 0.
class FlipSet : public display::Sprite {
public:
    /// `icon` names a region to put to the left of the digits.
    FlipSet(const display::PageAsset& page, std::string_view background, std::string_view split, int length, int value,
            std::string_view icon = {});

    /// At once.
    void setValue(int value);
    /// Makes the first step; update makes the others.
    void setValueTarget(int value);
    /// One step toward the target, whatever the time.
    void update(double deltaTime);

    /// Whether the places left of the number are empty instead of "0". Takes effect when the value is next set.
    bool fadePaddedNumbers = true;

private:
    void step();
    void draw();

    double _currentValue = 0;
    int _newValue = 0;
    std::vector<std::shared_ptr<FlipNumber>> _numbers;
};

} // namespace controls
