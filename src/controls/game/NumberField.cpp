/*
 * Shows a number with a fixed row of digit pictures, whose count is the limit. `setValue` swaps
 * textures, hides the unused slots and centres the rest, and does nothing when the value is
 * unchanged.
 */
#include "controls/game/NumberField.h"

#include "controls/AtlasFrame.h"

#include <algorithm>

namespace controls {

namespace {} // namespace

NumberField::NumberField(const scene::TextureAtlas& atlas, const std::string& background, const std::string& prefix,
                         int limit)
    : _background(add<display::Image>(requireFrame(atlas, background))) {
    for (int digit = 0; digit < 10; ++digit) {
        _digitTextures[digit] = requireFrame(atlas, prefix + std::to_string(digit));
    }
    for (int slot = 0; slot < limit; ++slot) {
        _digits.push_back(add<display::Image>(_digitTextures[0]));
    }
    // The stored value starts at -1, so this 0 counts as a change and lays out the first digit.
    setValue(0);
}

void NumberField::setValue(int value) {
    value = std::max(value, 0);
    if (value == _value) {
        return;
    }
    _value = value;
    _text = std::to_string(value).substr(0, _digits.size());

    double width = 0;
    for (std::size_t slot = 0; slot < _digits.size(); ++slot) {
        display::Image& digit = *_digits[slot];
        digit.setVisible(slot < _text.size());
        if (slot < _text.size()) {
            digit.setTexture(_digitTextures[_text[slot] - '0']);
            digit.fitToTexture();
            // The first pass sets each x from 0, as the total width is not yet known; the second
            // adds the left edge.
            digit.setX(width);
            width += digit.texture()->width();
        }
    }
    // Two digits 8 wide on a background 40 wide start at 14 and 22.
    const double left = (_background->width() - width) / 2 + DIGIT_OFFSET_X;
    for (std::size_t slot = 0; slot < _text.size(); ++slot) {
        display::Image& digit = *_digits[slot];
        digit.setPosition(left + digit.x(), (_background->height() - digit.texture()->height()) / 2);
    }
}

} // namespace controls
