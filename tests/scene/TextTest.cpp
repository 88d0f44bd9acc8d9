/*
 * Checks text from layout to pixels: where lines break and align, how font metrics scale, and what
 * a TextField draws after its text or width changes. The layout tests call layOutText directly and
 * compare rectangles, while the field tests go through the fixture's stage and read pixels back.
 * The block font makes the sums easy, since a glyph at size 20 takes 10 by 20.
 */
#include "scene/TextField.h"
#include "support/graphics/GraphicsFixture.h"
#include "support/host/Errors.h"

namespace scene {
namespace {

using support::isColour;
using TextTest = support::GraphicsFixture;

TEST_F(TextTest, WrapsAlignsAndShrinks) {
    struct Case {
        const char* text;
        TextBox box;
        Rect bounds;
    };
    // Text is centred both ways by default. Three words need 110, so a width of 70 holds two of
    // them and 69 only one. The resulting 60 of height, aligned to the bottom of 40, starts at
    // -20. Shrinking halves ten glyphs from 100 to 50, but text that fits is not enlarged.
    const Case cases[] = {
        {"abc", {100, 40, 20}, {35, 10, 30, 20}},
        {"abc", {100, 40, 40, HAlign::Right, VAlign::Top}, {40, 0, 60, 40}},
        {"abc def ghi", {70, 40, 20, HAlign::Left, VAlign::Top}, {0, 0, 70, 40}},
        {"abc def ghi", {69, 40, 20, HAlign::Left, VAlign::Bottom}, {0, -20, 30, 60}},
        {"a\n\nb", {10, 60, 20}, {0, 0, 10, 60}},
        {"abc", {0, 20, 20, HAlign::Left}, {0, 0, 30, 20}},
        {"abcdefghij", {50, 40, 20, HAlign::Left, VAlign::Top, true}, {0, 0, 50, 10}},
        {"abc", {100, 99, 20, HAlign::Left, VAlign::Top, true}, {0, 0, 30, 20}},
        {"", {100, 40, 20}, {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(layOutText(*support::blockFont(), test.text, test.box).bounds, test.bounds) << test.text;
    }
}

TEST_F(TextTest, ReadsTexelsAsPointsWithKerningAndUtf8) {
    const BitmapFont font(Texture::fromBitmap(support::stripes({WHITE}, 16, 2)), R"(<font>
        <info face="f" size="20"/><common lineHeight="24"/>
        <chars><char id="233" x="0" y="0" width="16" height="16" xoffset="2" yoffset="4" xadvance="20"/></chars>
        <kernings><kerning first="233" second="233" amount="-4"/></kernings></font>)",
                          "f.fnt");
    // Size 10 halves the font's 20. The question mark has no glyph and takes no room, so the
    // second é starts at 20 - 4 + 2 = 18 units, or 9 points.
    const TextLayout layout = layOutText(font, "é?é", {100, 100, 10, HAlign::Left, VAlign::Top});
    ASSERT_EQ(layout.glyphs.size(), 2U);
    EXPECT_EQ(layout.glyphs[1].area, (Rect{9, 2, 8, 8}));
    EXPECT_EQ(layout.bounds, (Rect{0, 0, 18, 12}));
}

// The measured width must be enough for the same text, or rounding would push the last word onto a
// new line or shrink it.
TEST_F(TextTest, NarrowingTheBoxToTheTextNeitherWrapsNorScalesIt) {
    const auto field = stage.emplaceChild<TextField>(300, 40, "one two three", "unknown", 17.3);
    field->setAutoScale(true);
    const Rect before = field->textBounds();
    field->setWidth(before.width);
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->width(), 113);
    EXPECT_EQ(field->textBounds().height, before.height);
}

TEST_F(TextTest, DrawsTintedAndFollowsChanges) {
    const auto field = stage.emplaceChild<TextField>(30, 20, "a b", "default", 20, 0x00FF00);
    EXPECT_TRUE(isColour(media.pixel({5, 10}), 0x00FF00));
    // The space covers x from 10 to 20, so the background shows until a letter takes its place.
    EXPECT_TRUE(isColour(media.pixel({15, 10}), BLACK));
    field->setText("abc");
    EXPECT_TRUE(isColour(media.pixel({15, 10}), 0x00FF00));
}

TEST_F(TextTest, ABadFontNamesItsFile) {
    // One is cut off, one is well formed but empty, and the last describes a font whose texture
    // here is only 4 by 4.
    for (const std::string& xml : {std::string("<font"), std::string("<font/>"), support::blockFontXml()}) {
        const auto load = [&] { BitmapFont(support::solidTexture(4, 4), xml, "score.fnt"); };
        EXPECT_TRUE(support::errorOf(load).starts_with("score.fnt: ")) << xml.substr(0, 20);
    }
}

} // namespace
} // namespace scene
