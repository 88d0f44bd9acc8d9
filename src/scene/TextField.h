#pragma once

#include "scene/Node.h"
#include "scene/TextLayout.h"

#include <optional>
#include <span>
#include <string>

namespace scene {

/// UTF-8 text in a bitmap font, centred both ways in a box unless aligned otherwise. Its bounds are the box.
class TextField : public Node {
public:
    /// Stands in for any font that is not registered. Without it, such a text draws nothing.
    static constexpr std::string_view DEFAULT_FONT = "default";

    TextField(double width, double height, std::string text, std::string fontName = std::string(DEFAULT_FONT),
              double fontSize = 12, Colour colour = WHITE);

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string name);
    double fontSize() const { return _box.fontSize; }
    void setFontSize(double size) { _box.fontSize = size; }
    Colour colour() const { return _colour; }
    void setColour(Colour colour) { _colour = colour; }

    HAlign hAlign() const { return _box.hAlign; }
    void setHAlign(HAlign align) { _box.hAlign = align; }
    VAlign vAlign() const { return _box.vAlign; }
    void setVAlign(VAlign align) { _box.vAlign = align; }
    bool autoScale() const { return _box.autoScale; }
    /// Shrinks the text until it fits the box; never enlarges it.
    void setAutoScale(bool autoScale) { _box.autoScale = autoScale; }

    /// These resize the box; they do not scale.
    void setWidth(double width) override { _box.width = width; }
    void setHeight(double height) override { _box.height = height; }

    /// Around the laid-out lines, in the field's own space. Always up to date, and empty for "".
    Rect textBounds() const { return layout().bounds; }
    /// The size that the text is drawn at, after any shrinking to fit.
    double shownFontSize() const { return layout().fontSize; }

    /// Draws only the first `characters` of the text, each where it stands in the whole text's layout, so that a
    /// text can be revealed in place; none draws it all.
    void setRevealed(std::optional<std::size_t> characters) { _revealed = characters; }

    Rect boundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter) override;

    /// The glyphs that are drawn, where they stand.
    std::span<const TextLayout::PlacedGlyph> shownGlyphs() const;

private:
    const TextLayout& layout() const;

    std::string _text;
    std::string _fontName;
    TextBox _box;
    Colour _colour;
    std::optional<std::size_t> _revealed;

    /// The layout is made when first needed. These say what it was made for; no box means that it is stale.
    mutable std::shared_ptr<const BitmapFont> _font;
    mutable std::optional<TextBox> _laidOutBox;
    mutable TextLayout _layout;
};

} // namespace scene
