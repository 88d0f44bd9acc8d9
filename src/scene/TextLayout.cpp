/*
 * Turns UTF-8 text into placed glyphs: it decodes the characters, breaks them into lines at a
 * trial size, shrinks if asked, then positions each glyph. Breaking and measuring use the font's
 * nominal units, which a scale turns into points. One walk serves both measuring and placing, so
 * the two agree. Lines are views into the decoded string, which must outlive them.
 */
#include "scene/TextLayout.h"

#include "scene/BitmapFont.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

namespace scene {

namespace {

// Absorbs rounding, so that text exactly as wide as its box still fits.
constexpr double TOLERANCE = 1e-6;
constexpr double SHRINK_STEP = 0.5;
constexpr double SMALLEST_SIZE = 4;

/// A run of characters and its width at the font's nominal size.
struct Line {
    std::u32string_view text;
    double width;
};

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const char unit : text) {
        const auto byte = static_cast<unsigned char>(unit);
        // No leading ones means ASCII, one a continuation byte, more the start of a sequence. For
        // C3 A9, the first byte keeps 3 and the second makes it 3 << 6 | 0x29 = 0xE9. A
        // continuation with nothing before it is dropped.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes != 1) {
            characters.push_back(byte & (0x7F >> leadingOnes));
        } else if (!characters.empty()) {
            characters.back() = characters.back() << 6 | (byte & 0x3F);
        }
    }
    return characters;
}

/// Visits each glyph with the pen's position and the character's index in `text`, and answers where the pen ends.
template <class Visit>
double walk(const BitmapFont& font, std::u32string_view text, Visit visit) {
    double pen = 0;
    char32_t previous = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t character = text[index];
        // A character without a glyph takes no room and leaves `previous` alone, so kerning spans
        // it.
        if (const BitmapFont::Glyph* glyph = font.glyph(character)) {
            pen += font.kerning(previous, character);
            visit(*glyph, pen, index);
            pen += glyph->advance;
            previous = character;
        }
    }
    return pen;
}

Line measure(const BitmapFont& font, std::u32string_view text) {
    return {text, walk(font, text, [](const BitmapFont::Glyph&, double, std::size_t) {})};
}

/// The longest run of whole words that fits, and at least one.
Line firstLine(const BitmapFont& font, std::u32string_view paragraph, double maxWidth) {
    const auto endOfWord = [&](std::size_t from) {
        // Skips spaces, then the word after them. If just spaces remain, both searches give npos,
        // which min turns into the paragraph's end.
        return std::min(paragraph.find(U' ', paragraph.find_first_not_of(U' ', from)), paragraph.size());
    };
    Line line = measure(font, paragraph.substr(0, endOfWord(0)));
    while (line.text.size() < paragraph.size()) {
        const Line longer = measure(font, paragraph.substr(0, endOfWord(line.text.size())));
        if (longer.width > maxWidth + TOLERANCE) {
            break;
        }
        line = longer;
    }
    return line;
}

std::vector<Line> wrap(const BitmapFont& font, std::u32string_view text, double maxWidth) {
    std::vector<Line> lines;
    // With `<=`, an empty text or a final newline still yields a line: "a\n" starts paragraphs at
    // 0 and 2. The result is thus never empty, which blockAt needs to take a maximum.
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            lines.push_back(firstLine(font, paragraph, maxWidth));
            // Spaces at a break belong to neither line: "ab cd" broken after "ab" goes on at index
            // 3.
            const std::size_t next = paragraph.find_first_not_of(U' ', lines.back().text.size());
            paragraph.remove_prefix(std::min(next, paragraph.size()));
        } while (!paragraph.empty());
    }
    return lines;
}

/// Wrapped lines at one size, measured in points.
struct Block {
    std::vector<Line> lines;
    double scale;
    double width;
    double height;
};

Block blockAt(const BitmapFont& font, std::u32string_view text, double fontSize, double boxWidth) {
    const double scale = fontSize / font.size();
    // The box is converted to nominal units: at size 16 in a font of 32, a width of 100 becomes
    // 200.
    std::vector<Line> lines = wrap(font, text, boxWidth / scale);
    const double width = std::ranges::max(lines, {}, &Line::width).width * scale;
    const double height = static_cast<double>(lines.size()) * font.lineHeight() * scale;
    return {std::move(lines), scale, width, height};
}

Block fitBlock(const BitmapFont& font, std::u32string_view text, const TextBox& box) {
    // Each size is wrapped anew, since the breaks may move. Starting at 5.2, it tries 4.7, 4.2 and
    // 3.7, and accepts the last whether it fits or not.
    for (double size = box.fontSize;; size -= SHRINK_STEP) {
        Block block = blockAt(font, text, size, box.width);
        const bool fits = block.width <= box.width + TOLERANCE && block.height <= box.height + TOLERANCE;
        if (fits || !box.autoScale || size <= SMALLEST_SIZE) {
            return block;
        }
    }
}

/// The enumerators of both alignments count halves of the free room.
template <class Align>
double offsetFor(Align align, double room) {
    // With 30 points free, the offsets are 0, 15 and 30. Negative room makes centred text overhang
    // both sides equally.
    return static_cast<int>(align) * room / 2;
}

} // namespace

TextLayout layOutText(const BitmapFont& font, std::string_view text, const TextBox& box) {
    // The negated comparison also turns away NaN, with which the shrinking loop might never end.
    if (text.empty() || !(box.fontSize > 0)) {
        return {};
    }
    const std::u32string characters = decodeUtf8(text);
    const Block block = fitBlock(font, characters, box);

    TextLayout layout;
    layout.fontSize = block.scale * font.size();
    layout.bounds = {offsetFor(box.hAlign, box.width - block.width), offsetFor(box.vAlign, box.height - block.height),
                     std::ceil(block.width - TOLERANCE), std::ceil(block.height - TOLERANCE)};
    double top = layout.bounds.y;
    for (const Line& line : block.lines) {
        const double left = offsetFor(box.hAlign, box.width - line.width * block.scale);
        // The distance between the views counts the spaces and newlines dropped at breaks, so
        // indices refer to the whole text.
        const auto first = static_cast<std::size_t>(line.text.data() - characters.data());
        walk(font, line.text, [&](const BitmapFont::Glyph& glyph, double pen, std::size_t index) {
            const Texture& texture = *glyph.texture;
            // An empty picture is not placed, though the walk still advances the pen.
            if (texture.width() > 0) {
                layout.glyphs.push_back(
                    {&texture,
                     {left + (pen + glyph.offset.x) * block.scale, top + glyph.offset.y * block.scale,
                      texture.width() * block.scale, texture.height() * block.scale},
                     first + index});
            }
        });
        top += font.lineHeight() * block.scale;
    }
    return layout;
}

} // namespace scene
