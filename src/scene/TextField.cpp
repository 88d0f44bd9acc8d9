/*
 * Lays text out lazily: changes to the text, font name or box take effect when a layout is next
 * asked for, and drawing reads its glyphs from that cached result.
 */
#include "scene/TextField.h"

#include "scene/BitmapFont.h"
#include "scene/Painter.h"

#include <algorithm>

namespace scene {

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     Colour colour)
    : _text(std::move(text)), _fontName(std::move(fontName)), _box{width, height, fontSize}, _colour(colour) {}

void TextField::setText(std::string_view text) {
    if (text != _text) {
        _text = text;
        _laidOutBox.reset();
    }
}

void TextField::setFontName(std::string name) {
    _fontName = std::move(name);
    _laidOutBox.reset();
}

Rect TextField::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, _box.width, _box.height});
}

void TextField::render(Painter& painter) {
    for (const TextLayout::PlacedGlyph& glyph : shownGlyphs()) {
        painter.drawQuad(QuadShape::of(glyph.area, _colour), glyph.texture);
    }
}

// The span points into the cached layout, so it holds until the next rebuild.
std::span<const TextLayout::PlacedGlyph> TextField::shownGlyphs() const {
    const std::vector<TextLayout::PlacedGlyph>& glyphs = layout().glyphs;
    if (!_revealed) {
        return glyphs;
    }
    // Glyphs stand in text order, so the first one at or past the limit ends the prefix.
    const auto end = std::ranges::find_if(glyphs, [&](const auto& glyph) { return glyph.character >= *_revealed; });
    return {glyphs.begin(), end};
}

const TextLayout& TextField::layout() const {
    // Comparing boxes catches a new size, alignment or font size, so those setters need no reset.
    // While no font is found, each call looks again.
    if (_font && _laidOutBox == _box) {
        return _layout;
    }
    _font = BitmapFont::find(_fontName);
    if (!_font) {
        _font = BitmapFont::find(DEFAULT_FONT);
    }
    _layout = _font ? layOutText(*_font, _text, _box) : TextLayout{};
    _laidOutBox = _box;
    return _layout;
}

} // namespace scene
