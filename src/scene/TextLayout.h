#pragma once

#include "scene/Geometry.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace scene {

class BitmapFont;
class Texture;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextBox {
    double width = 0;
    double height = 0;
    double fontSize = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// Shrinks the text until it fits; never enlarges it.
    bool autoScale = false;

    bool operator==(const TextBox&) const = default;
};

/// Where the glyphs of a text stand in their box. It points into the font, which must outlive it.
struct TextLayout {
    struct PlacedGlyph {
        const Texture* texture;
        Rect area;
        /// Which character of the text it shows, counted from 0.
        std::size_t character = 0;
    };

    std::vector<PlacedGlyph> glyphs;
    /// Around all lines, a whole number of points wide and high.
    Rect bounds;
    /// The size used, after any shrinking.
    double fontSize = 0;
};

/// Lays UTF-8 text out, wrapping at spaces. Words are never split, and what does not fit overhangs the box.
TextLayout layOutText(const BitmapFont& font, std::string_view text, const TextBox& box);

} // namespace scene
