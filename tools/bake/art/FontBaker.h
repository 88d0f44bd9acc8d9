#pragma once

#include "bake/art/Bitmap.h"

namespace bake {

struct BakedFont {
    Bitmap bitmap;
    /// The XML of the .fnt file.
    std::string description;
};

/// Draws a font's outlined glyphs onto one page. Throws if the face or one of the glyphs is not installed.
BakedFont bakeFont(const Font& font, const std::string& imageName);

} // namespace bake
