/*
 * Reads colours from text, blends them and writes them back as upper-case #RRGGBB.
 */
#include "bake/core/Colour.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {

Colour Colour::parse(const std::string& text) {
    if (text == "white") {
        return {1, 1, 1};
    }
    if (text == "black") {
        return {};
    }
    const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!isHex || (text.size() != 4 && text.size() != 7)) {
        throw std::runtime_error("\"" + text + "\" is not a colour of the form #rrggbb");
    }
    // One digit a channel for #rgb, two for #rrggbb. In #f80 the size 4 gives one digit, so the 8
    // becomes 8 / 15, the same share as hexadecimal 88 out of FF.
    const std::size_t digits = text.size() / 3;
    const auto channel = [&](std::size_t index) {
        return std::stoi(text.substr(1 + index * digits, digits), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2)};
}

Colour Colour::mixedWith(const Colour& other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share)};
}

std::string Colour::toString() const {
    // A blend with a share outside 0..1 can leave the range, and without the clamp a channel could
    // print as three digits or with a minus sign.
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(red), byte(green), byte(blue));
}

} // namespace bake
