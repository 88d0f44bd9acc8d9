#include "scene/TextField.h"

#include "scene/BitmapFont.h"
#include "scene/Painter.h"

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
    for (const TextLayout::PlacedGlyph& glyph : layout().glyphs) {
        painter.drawQuad(QuadShape::of(glyph.area, _colour), glyph.texture);
    }
}

const TextLayout& TextField::layout() const {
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
