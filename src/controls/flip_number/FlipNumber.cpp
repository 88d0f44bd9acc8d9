/*
 * Stacks background, digit and split line in that order, and changes the face by swapping the
 * digit image's texture.
 */
#include "controls/flip_number/FlipNumber.h"

namespace controls {

FlipNumber::FlipNumber(const display::PageAsset& page, std::string_view background, std::string_view split)
    : _empty(page["flip_empty"]) {
    for (std::size_t digit = 0; digit < _digits.size(); ++digit) {
        _digits[digit] = page["flip" + std::to_string(digit)];
    }
    const auto bg = add<display::Image>(page[background]);
    _number = add<display::Image>(_digits[0]);
    // Centred once, by the size of the 0 face; setValue does not move it.
    _number->setPosition((bg->width() - _number->width()) / 2, (bg->height() - _number->height()) / 2);
    add<display::Image>(page[split]);
}

void FlipNumber::setValue(char value, bool isPadding) {
    // Padding ignores the value; otherwise a character outside '0' to '9' makes at() throw.
    _number->setTexture(isPadding ? _empty : _digits.at(value - '0'));
}

} // namespace controls
