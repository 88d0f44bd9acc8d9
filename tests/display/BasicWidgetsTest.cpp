/*
 * Puts the basic widgets on the stage and checks them through sampled pixels, or through the
 * positions and sizes of their children. Most textures are stripes of plain colours, so a sampled
 * colour tells which part of the source landed there. Time and input are supplied by hand: the
 * moving container is stepped directly, and touches take effect when a frame runs.
 */
#include "display/DisplayFixture.h"
#include "display/MovingContainer.h"
#include "display/ResponsiveImage.h"
#include "display/SimpleTable.h"
#include "display/StretchyImage.h"
#include "display/TextField.h"
#include "display/TiledImage.h"
#include "display/TouchBG.h"
#include "display/controls/Placeholder.h"
#include "scene/Quad.h"

#include <gmock/gmock.h>

namespace zintar::display {
namespace {

using testing::ElementsAre;

constexpr scene::Colour RED = 0xFF0000;
constexpr scene::Colour GREEN = 0x00FF00;
constexpr scene::Colour BLUE = 0x0000FF;

class BasicWidgetsTest : public DisplayFixture {
protected:
    /// Red on the left, green on the right, 20 x 10.
    static scene::TexturePtr halves() {
        return scene::Texture::fromBitmap(support::stripes({RED, GREEN}, 10), {.mipmaps = false});
    }
};

TEST_F(BasicWidgetsTest, MirroredTilesMeetAlongTheirMirrorLines) {
    const auto tiles = stage.emplaceChild<TiledImage>(halves(), 3, 2, true);
    EXPECT_EQ(tiles->segmentWidth(), 20);
    EXPECT_EQ(tiles->bounds(), (scene::Rect{0, 0, 60, 20}));
    // Every second tile is flipped, so the columns read red green, green red, red green, and equal
    // colours meet at 20 and 40.
    EXPECT_THAT(row(5, {5, 15, 25, 35, 45, 55}), ElementsAre(RED, GREEN, GREEN, RED, RED, GREEN));
    EXPECT_THAT(row(15, {5, 25}), ElementsAre(RED, GREEN));
    // A count of 0 still gives one tile, 20 wide.
    const auto plain = stage.emplaceChild<TiledImage>(halves(), 0, 1);
    plain->setY(100);
    EXPECT_EQ(plain->bounds().width, 20);
}

TEST_F(BasicWidgetsTest, AResponsiveImageCutsItsRightPieceAtTheEdge) {
    const auto image = stage.emplaceChild<ResponsiveImage>(support::solidTexture(10, 10, BLUE),
                                                           support::solidTexture(50, 10, GREEN), 40, 20);
    // On the stage the image spans 100 to 140. The right piece would begin at 90 but is cut at
    // 120, so 95 stays empty and 115 shows the gap after the 10 pixels of the left piece.
    image->setPosition(100, 0);
    // The right piece would run from -10 to 40; nothing of it shows left of 20.
    EXPECT_THAT(row(5, {95, 105, 115, 125, 139, 141}), ElementsAre(0, BLUE, 0, GREEN, GREEN, 0));
}

TEST_F(BasicWidgetsTest, AMovingContainerGlidesToItsTargetAxisByAxis) {
    MovingContainer moving;
    moving.speed = 100;
    moving.setTargetX(25);
    moving.setTargetY(-10);
    std::vector<scene::Point> path;
    for (int frame = 0; frame < 3; ++frame) {
        // Each step covers up to 100 * 0.1 = 10 on each axis by itself: y arrives at once, while x
        // takes 10, 10 and then the remaining 5 without overshooting.
        moving.update(0.1);
        path.push_back(moving.position());
    }
    EXPECT_THAT(path, ElementsAre(scene::Point{10, -10}, scene::Point{20, -10}, scene::Point{25, -10}));
    // Setting the target already reached must not start another move.
    moving.setTargetX(25);
    moving.update(0.1);
    EXPECT_EQ(moving.x(), 25);
}

TEST_F(BasicWidgetsTest, ATableLaysItsRowsOutInFixedColumns) {
    SimpleTable table(20, {30, 100, 60});
    table.addRow(nullptr, {"#", "Name", "Score"});
    // The empty text makes no field, so this row has two cells. Its background is 40 high, which
    // puts the next row at 25 + 40 = 65.
    table.addRow(std::make_shared<scene::Quad>(190, 40), {"1", "", "900"});
    // A row with fewer texts than columns is left out and takes up no height.
    table.addRow(nullptr, {"too", "few"});
    table.addRow(nullptr, {"2", "Bo", "800"});
    // Each row is a container of its cells, above the backgrounds.
    std::vector<double> rowYs;
    std::vector<std::size_t> cells;
    for (std::size_t i = 0; i < table.childCount(); ++i) {
        // Tells rows from backgrounds: a row is a Sprite, a background quad is not.
        if (const auto* rowNode = dynamic_cast<const Sprite*>(table.childAt(i).get())) {
            rowYs.push_back(rowNode->y());
            cells.push_back(rowNode->childCount());
        }
    }
    EXPECT_THAT(rowYs, ElementsAre(0, 25, 65));
    EXPECT_THAT(cells, ElementsAre(3, 2, 3));
    const auto& header = dynamic_cast<const Sprite&>(*table.childAt(0));
    const auto& number = dynamic_cast<const TextField&>(*header.childAt(0));
    EXPECT_EQ(number.width(), 45);
    EXPECT_EQ(number.colour(), 0xBADBE6U);
    // The third column begins after the first two: 30 + 100.
    EXPECT_EQ(dynamic_cast<const TextField&>(*header.childAt(2)).x(), 130);
}

TEST_F(BasicWidgetsTest, ALongTextAlignedLeftEndsAGutterBeforeTheNextColumn) {
    SimpleTable table(20, {30, 100, 60});
    table.addRow(nullptr, {"#", "", "Score"});
    table.addRow(nullptr, {"1", "Bartholomew Longbottom", "900"});
    const auto& row = dynamic_cast<const Sprite&>(*table.childAt(1));
    const auto& name = dynamic_cast<const TextField&>(*row.childAt(1));
    // No text in this row is empty, so child numbers and column numbers agree.
    const auto& score = dynamic_cast<const TextField&>(*row.childAt(2));
    EXPECT_LT(name.shownFontSize(), 20) << "shrunk to fit";
    // The text is shrunk to its field, which ends that far before the next column.
    EXPECT_LE(name.x() + name.width(), score.x() - 8);
    EXPECT_LE(name.x() + name.textBounds().right(), score.x() - 8);
    EXPECT_EQ(score.width(), 60) << "the last column keeps its width";
}

TEST_F(BasicWidgetsTest, AHeaderMayHaveASmallerFontOfItsOwnInARowOfTheUsualHeight) {
    SimpleTable table(20, {30, 100});
    table.setHeaderFontSize(14);
    table.addRow(nullptr, {"#", "Name"});
    table.addRow(nullptr, {"1", "Bo"});
    const auto& header = dynamic_cast<const Sprite&>(*table.childAt(0));
    const auto& row = dynamic_cast<const Sprite&>(*table.childAt(1));
    EXPECT_EQ(dynamic_cast<const TextField&>(*header.childAt(1)).fontSize(), 14);
    EXPECT_EQ(dynamic_cast<const TextField&>(*row.childAt(1)).fontSize(), 20);
    // The same 25 as under a header of the usual size: the smaller font does not pull the rows up.
    EXPECT_EQ(row.y(), 25);
}

TEST_F(BasicWidgetsTest, ATouchBackgroundCallsBackWhenAPressEnds) {
    int calls = 0;
    stage.emplaceChild<TouchBG>(200, 200, [&] { ++calls; });
    media.press({50, 50});
    media.frame();
    EXPECT_EQ(calls, 0);
    media.release({50, 50});
    media.frame();
    EXPECT_EQ(calls, 1);
    // Outside the 200 x 200 area, so the count stays at 1.
    media.tap({300, 300});
    EXPECT_EQ(calls, 1);
}

TEST_F(BasicWidgetsTest, AStretchedImageRepeatsItsMiddleAlongItsDirection) {
    const auto stripes = [] {
        return scene::Texture::fromBitmap(support::stripes({RED, GREEN, BLUE}, 10), {.mipmaps = false});
    };
    const auto across = stage.emplaceChild<StretchyImage>(stripes(), StretchyImage::STRETCH_X);
    across->setWidth(90);
    // Stretched down, each column keeps its own colour.
    const auto down = stage.emplaceChild<StretchyImage>(stripes(), StretchyImage::STRETCH_Y);
    down->setPosition(100, 0);
    down->setHeight(40);
    const auto flat = stage.emplaceChild<StretchyImage>(stripes(), StretchyImage::STRETCH_XY);
    flat->setPosition(200, 0);
    // The image is 30 wide and drawn 90 wide. Even near both ends it is green, because the middle
    // column fills the whole width and the red and blue ends are not kept.
    EXPECT_THAT(row(5, {2, 45, 88}), ElementsAre(GREEN, GREEN, GREEN));
    EXPECT_THAT(row(35, {105, 115, 125}), ElementsAre(RED, GREEN, BLUE));
    // Stretching in both directions takes the middle in both, so it is green throughout even at
    // its original size.
    EXPECT_THAT(row(5, {202, 215, 228}), ElementsAre(GREEN, GREEN, GREEN));
}

TEST_F(BasicWidgetsTest, APlaceholderIsOneColourAtItsAlphaAndCanBeRecoloured) {
    // A white stage makes the half-transparent placeholder measurable: black at 0.5 gives
    // 0x808080, and red at 0.5 gives 0xFF8080.
    stage.setColour(scene::WHITE);
    const auto veil = stage.emplaceChild<controls::Placeholder>(50, 20, 0.5);
    EXPECT_EQ(veil->bounds(), (scene::Rect{0, 0, 50, 20}));
    EXPECT_TRUE(support::isColour(media.pixel({25, 10}), 0x808080));
    veil->setColor(RED);
    EXPECT_TRUE(support::isColour(media.pixel({25, 10}), 0xFF8080));
    EXPECT_TRUE(support::isColour(media.pixel({60, 10}), scene::WHITE));
}

} // namespace
} // namespace zintar::display
