/*
 * Paints a text box into a bitmap at twice its size, with a frame in the text colour around the
 * background. A Typewriter then sets the text with FreeType, word by word, moving a pen position
 * right and down. It measures each word before drawing it to decide where lines break, and stops
 * once the baseline leaves the page.
 */
#include "desktop/media/TextBoxPicture.h"

#include "desktop/media/MediaError.h"
#include "foundation/util/EmbeddedFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <string_view>

namespace desktop {

/// Made by the build.
std::span<const zintar::util::EmbeddedFile> nativeFont();

namespace {

using platform::Bitmap;
using platform::Rgba;

constexpr int SCALE = 2;
// In bitmap pixels, from the page's edge.
constexpr int MARGIN = 8 * SCALE;
/// FreeType measures in sixty-fourths of a pixel.
constexpr int SUBPIXELS = 64;

/// Writes wrapped lines down a bitmap.
class Typewriter {
public:
    Typewriter(Bitmap& page, int pixelSize, Rgba ink) : _page(page), _ink(ink) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        _library.reset(library);
        const std::string_view font = nativeFont().front().contents;
        // FreeType reads from these bytes without copying them, so they must outlive the face.
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.data()), std::ssize(font), 0, &_face) !=
            0) {
            throw MediaError("the built-in font cannot be read");
        }
        FT_Set_Pixel_Sizes(_face, 0, pixelSize);
        // The first line's top touches the margin: an ascender of 1856 is 29 pixels, which puts
        // the baseline at 45.
        _baseline = MARGIN + static_cast<int>(_face->size->metrics.ascender / SUBPIXELS);
    }

    void write(std::string_view text) {
        while (!text.empty() && _baseline < _page.height()) {
            // A separator at the front is found at 0 and raised to 1, so it becomes a word of its
            // own: "a b" gives "a", " ", "b". Without that the loop would never advance.
            const std::string_view word = text.substr(0, std::max<std::size_t>(text.find_first_of(" \n"), 1));
            text.remove_prefix(word.size());
            // A word too wide for a whole line stays at the margin, and type breaks it between
            // characters.
            if (word.starts_with('\n') || (_x > MARGIN && !fits(word))) {
                newLine();
            }
            std::ranges::for_each(word.substr(word.starts_with('\n') ? 1 : 0), [this](char c) { type(c); });
        }
    }

private:
    // The result is FreeType's one glyph slot, overwritten by the next load. Control characters
    // become spaces, and bytes beyond '~' become question marks.
    const FT_GlyphSlotRec& load(char character, FT_Int32 flags) {
        const auto code = static_cast<unsigned char>(character);
        FT_Load_Char(_face, code < ' ' ? ' ' : code > '~' ? '?' : code, flags);
        return *_face->glyph;
    }

    bool fits(std::string_view word) {
        FT_Pos width = 0;
        for (const char character : word) {
            width += load(character, FT_LOAD_DEFAULT).advance.x;
        }
        // Rounds down once for the whole word, whereas type rounds at each character. Three
        // advances of 10.5 pixels count as 31 here and move the pen by 30, so a word that fits is
        // not broken while being typed.
        return _x + width / SUBPIXELS <= _page.width() - MARGIN;
    }

    void newLine() {
        _x = MARGIN;
        _baseline += static_cast<int>(_face->size->metrics.height / SUBPIXELS);
    }

    void type(char character) {
        if (!fits({&character, 1})) {
            newLine();
        }
        // Must follow the call to fits, which loads into the same slot without rendering.
        const FT_GlyphSlotRec& glyph = load(character, FT_LOAD_RENDER);
        const FT_Bitmap& shape = glyph.bitmap;
        for (int row = 0; row < static_cast<int>(shape.rows); ++row) {
            for (int column = 0; column < static_cast<int>(shape.width); ++column) {
                // `bitmap_top` counts upwards from the baseline while rows count downwards. A row
                // takes `pitch` bytes, which may exceed its width.
                plot(_x + glyph.bitmap_left + column, _baseline - glyph.bitmap_top + row,
                     shape.buffer[row * shape.pitch + column]);
            }
        }
        _x += static_cast<int>(glyph.advance.x / SUBPIXELS);
    }

    // Clips to the page, as glyphs may reach past it. Coverage runs from 0 to 255: 51 moves a
    // channel from 200 towards 100 by a fifth, to 180. The page's own alpha stays.
    void plot(int x, int y, int coverage) {
        if (x < 0 || y < 0 || x >= _page.width() || y >= _page.height()) {
            return;
        }
        const auto blend = [coverage](int under, int over) {
            return static_cast<std::uint8_t>(under + (over - under) * coverage / 255);
        };
        Rgba& pixel = _page.at(x, y);
        pixel = {blend(pixel.r, _ink.r), blend(pixel.g, _ink.g), blend(pixel.b, _ink.b), pixel.a};
    }

    Bitmap& _page;
    Rgba _ink;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    /// Freed with the library.
    FT_Face _face = nullptr;
    int _x = MARGIN;
    int _baseline = 0;
};

} // namespace

Bitmap drawTextBox(const platform::NativeTextBox& box) {
    // Clamped first so that the result fits a byte; 0.5 gives 128.
    const auto alpha = static_cast<std::uint8_t>(std::lround(255 * std::clamp(box.alpha, 0.0, 1.0)));
    const Rgba ink = Rgba::of(box.textColour, alpha);
    Bitmap page(std::max(box.width, 1) * SCALE, std::max(box.height, 1) * SCALE, ink, SCALE);
    // Leaves a frame of SCALE pixels in the ink that the page was created with.
    page.fill({SCALE, SCALE, page.width() - 2 * SCALE, page.height() - 2 * SCALE},
              Rgba::of(box.backgroundColour, alpha));
    Typewriter(page, box.fontSize * SCALE, ink).write(box.text);
    return page;
}

} // namespace desktop
