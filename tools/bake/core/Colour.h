#pragma once

#include <string>

namespace bake {

/// A colour without alpha; each channel is 0..1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;

    /// Reads #rgb, #rrggbb, white or black; throws for anything else.
    static Colour parse(const std::string& text);

    Colour mixedWith(const Colour& other, double share) const;
    std::string toString() const;
};

} // namespace bake
