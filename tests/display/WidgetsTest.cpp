/*
 * Checks the ready-made controls: bars, windows, boxes, progress bars, grids and notebooks. Layout
 * is checked through sizes and through rows of pixels, with red, green and blue textures to show
 * which piece covers which place; behaviour is checked through taps and event callbacks. Controls
 * that need picture files get them from small atlases written by the test and have to be loaded
 * before they draw. The others take their textures directly and are complete once constructed.
 */
#include "display/DisplayFixture.h"
#include "display/TouchBG.h"
#include "display/controls/Bar.h"
#include "display/controls/Box.h"
#include "display/controls/MirrorWindow.h"
#include "display/controls/Notebook.h"
#include "display/controls/PaginatedGrid.h"
#include "display/controls/ProgressBar.h"
#include "display/controls/Window.h"
#include "scene/Quad.h"

#include <gmock/gmock.h>

namespace zintar::display::controls {
namespace {

using support::isColour;
using support::solidTexture;
using testing::ElementsAre;

constexpr scene::Colour RED = 0xFF0000;
constexpr scene::Colour GREEN = 0x00FF00;
constexpr scene::Colour BLUE = 0x0000FF;

class WidgetsTest : public DisplayFixture {};

TEST_F(WidgetsTest, ABarMirrorsItsEdgeAndStretchesItsMiddleOverBothEdges) {
    const auto bar = stage.emplaceChild<Bar>(100, solidTexture(10, 10, RED), solidTexture(4, 10, GREEN));
    EXPECT_EQ(bar->bounds(), (scene::Rect{0, 0, 100, 10}));
    // The edges are 10 wide, yet green starts at 9 and still shows at 90: the middle covers one
    // pixel of each edge, which leaves no gap at the joins.
    EXPECT_THAT(row(5, {0, 8, 9, 50, 90, 91, 99, 100}),
                ElementsAre(RED, RED, GREEN, GREEN, GREEN, RED, RED, scene::BLACK));
}

TEST_F(WidgetsTest, WindowsKeepTheirLeastSizeAndSwallowEveryTouch) {
    Window window(30, solidTexture(10, 10), solidTexture(4, 10));
    // A width of 30 is raised to 64, while 200 is taken as it is.
    EXPECT_EQ(window.width(), 64);
    window.setSize(200);
    EXPECT_EQ(window.width(), 200);
    EXPECT_EQ(Window(100, solidTexture(10, 20), solidTexture(10, 4), ThreeSlice::VERTICAL).height(), 100);
    // Two halves of 200 overlapping by one pixel make 399. The second argument replaces that
    // overlap: 400 - 91 = 309.
    EXPECT_EQ(MirrorWindow(solidTexture(200, 10)).width(), 399);
    EXPECT_EQ(MirrorWindow(solidTexture(200, 10), -91).width(), 309);

    int backdropCalls = 0;
    int parentTouches = 0;
    // Covers the whole stage behind the windows, so a touch that a window lets through would be
    // counted here or on the parent.
    stage.emplaceChild<TouchBG>(800, 600, [&] { ++backdropCalls; });
    const auto parent = stage.emplaceChild<Sprite>();
    parent->setTouchable(true);
    parent->addEventListener(scene::TOUCH, [&](const scene::TouchEvent& touches) {
        // A hover that leaves one window for the other reaches the parent through the window that was left.
        const scene::Touch* touch = touches.touchOn(*parent);
        parentTouches += touch && touch->phase != scene::TouchPhase::Hover ? 1 : 0;
    });
    parent->add<Window>(100, solidTexture(10, 10), solidTexture(4, 10))->setPosition(100, 100);
    parent->add<MirrorWindow>(solidTexture(20, 20))->setPosition(300, 100);
    media.tap({150, 105});
    media.tap({320, 110});
    EXPECT_EQ(backdropCalls, 0);
    EXPECT_EQ(parentTouches, 0);
    // Below both windows, so the backdrop gets this one.
    media.tap({150, 300});
    EXPECT_EQ(backdropCalls, 1);
}

TEST_F(WidgetsTest, ABoxOfNinePiecesIsAtLeast64AndRedrawsInPlace) {
    host.files().put("frame.png", support::pngOf(*support::stripes({RED, GREEN, BLUE}, 16)));
    host.files().put("frame.xml", R"(<TextureAtlas>
        <SubTexture name="corner" x="0" y="0" width="16" height="16"/>
        <SubTexture name="edge" x="16" y="0" width="16" height="16"/>
        <SubTexture name="fill" x="32" y="0" width="16" height="16"/></TextureAtlas>)");
    const auto box = stage.emplaceChild<Box>(40, 300, "frame.png", "corner", "edge", "fill");
    load(*box);
    // Only the width is raised to 64; the height of 300 is above the minimum and stays.
    EXPECT_EQ(box->bounds(), (scene::Rect{0, 0, 64, 300}));
    // A second draw must replace the pieces: 9 children, not 18.
    box->draw();
    EXPECT_EQ(box->childCount(), 9U);
    // Corners of 16 leave 32 for the middle, from 16 to 48. The rows cross the top, the middle and
    // the bottom of the box in turn.
    EXPECT_THAT(row(8, {8, 32, 56}), ElementsAre(RED, GREEN, RED));
    EXPECT_THAT(row(150, {8, 32, 56}), ElementsAre(GREEN, BLUE, GREEN));
    EXPECT_THAT(row(292, {8, 32, 56, 64}), ElementsAre(RED, GREEN, RED, scene::BLACK));
}

TEST_F(WidgetsTest, AProgressBarSlidesItsFillInFromTheLeftUnderItsFrame) {
    host.files().put("bar.png", support::pngOf(*support::stripes({RED, GREEN, BLUE}, 10)));
    // The frame region is only the top 2 rows of the blue stripe, so it hides the fill at row 0
    // and leaves row 5 free.
    host.files().put("bar.xml", R"(<TextureAtlas>
        <SubTexture name="red" x="0" y="0" width="10" height="10"/>
        <SubTexture name="green" x="10" y="0" width="10" height="10"/>
        <SubTexture name="blue" x="20" y="0" width="10" height="10"/>
        <SubTexture name="frame" x="20" y="0" width="10" height="2"/></TextureAtlas>)");
    const auto bar =
        stage.emplaceChild<ProgressBar>(100, "bar.png", ProgressBar::Regions{"green", "green"},
                                        ProgressBar::Regions{"red", "red"}, ProgressBar::Regions{"frame", "frame"});
    // Set before there are any textures; the bar has to remember it and apply it once they have
    // arrived.
    bar->setPercent(0.5);
    bar->onRequestAssets(app().assetManager());
    app().assetManager().beginLoad();
    settle();
    bar->onAssetsLoaded();
    EXPECT_EQ(bar->bounds(), (scene::Rect{0, 0, 100, 10}));
    // Half of 100 puts the border at 50: fill on the left of it, the empty bar on the right.
    EXPECT_THAT(row(5, {10, 49, 51, 90, 101}), ElementsAre(GREEN, GREEN, RED, RED, scene::BLACK));
    EXPECT_THAT(row(0, {10, 90}), ElementsAre(BLUE, BLUE));
    // After loading a new value shows at once, and the two ends of the range leave nothing of the
    // other colour.
    bar->setPercent(0);
    EXPECT_THAT(row(5, {1, 98}), ElementsAre(RED, RED));
    bar->setPercent(1);
    EXPECT_THAT(row(5, {1, 98}), ElementsAre(GREEN, GREEN));
}

TEST_F(WidgetsTest, AGridFillsWholeCellsRowByRow) {
    // Three columns take 3 * 30 + 2 * 5 = 100 and just fit. Two rows take 65 and a third would
    // need 100, so there are 6 cells, and the bounds end at 65 instead of 70.
    Grid grid(100, 70, {30, 30, 5, 5});
    EXPECT_EQ(grid.cols() * grid.rows(), 6);
    EXPECT_EQ(grid.countMax(), 6);
    EXPECT_EQ(grid.bounds(), (scene::Rect{0, 0, 100, 65}));
    for (int i = 0; i < 7; ++i) {
        grid.addItem(std::make_shared<scene::Quad>(30, 30));
    }
    // Item 4 is in the second column of the second row, one cell and one gap along in both
    // directions. Item 6 is past countMax but is still accepted, and starts a third row at 70.
    EXPECT_EQ(grid.items()[4]->x(), 35);
    EXPECT_EQ(grid.items()[4]->y(), 35);
    EXPECT_EQ(grid.items()[6]->y(), 70);

    const Grid narrow(20, 20, {30, 30, 5, 5});
    // No whole cell fits, so the count is 0, yet the number of columns does not go below 1.
    EXPECT_EQ(narrow.countMax(), 0);
    EXPECT_EQ(narrow.cols(), 1);
}

TEST_F(WidgetsTest, APaginatedGridOpensPagesAsItFillsAndTurnsThemRound) {
    std::vector<int> pagesAtPresses;
    // The callback is made before the grid exists, so it reaches the grid through this pointer,
    // which is set before the first press.
    const PaginatedGrid* self = nullptr;
    const PaginatedGrid::Textures textures{solidTexture(20, 20, RED), solidTexture(20, 20, GREEN), solidTexture(8, 8),
                                           solidTexture(8, 8, BLUE)};
    const auto grid = stage.emplaceChild<PaginatedGrid>(
        textures, [&] { pagesAtPresses.push_back(self->page()); }, 100, 100, Grid::Cell{100, 100});
    self = grid.get();
    grid->setPosition(200, 200);
    grid->addItem(std::make_shared<scene::Quad>(10, 10));
    // With a single page there is nothing to turn to, so no arrows are drawn on either side.
    EXPECT_THAT(row(250, {180, 310}), ElementsAre(scene::BLACK, scene::BLACK));
    // A cell fills the whole page, so each further item opens a page of its own.
    grid->addItem(std::make_shared<scene::Quad>(10, 10));
    grid->addItem(std::make_shared<scene::Quad>(10, 10));
    EXPECT_EQ(grid->gridList().size(), 3U);

    std::vector<int> pages;
    // Numbers wrap round the three pages in both directions: -1 is the last page, -3 and 3 are the
    // first, 4 is the second.
    for (const int page : {-1, -3, 3, 4}) {
        grid->setPage(page);
        pages.push_back(grid->page());
    }
    EXPECT_THAT(pages, ElementsAre(2, 0, 0, 1));
    grid->setPage(2);
    grid->nextPage();
    EXPECT_EQ(grid->page(), 0);
    grid->prevPage();
    EXPECT_EQ(grid->page(), 2);
    EXPECT_TRUE(grid->gridList()[2]->visible());
    EXPECT_FALSE(grid->gridList()[0]->visible());

    media.tap({182, 250});
    EXPECT_EQ(grid->page(), 1);
    media.tap({318, 250});
    EXPECT_EQ(grid->page(), 2);
    // The callback runs after the page has turned, so it sees the new page each time.
    EXPECT_THAT(pagesAtPresses, ElementsAre(1, 2));
    // The dots sit below the page, 20 apart and centred; the marked one takes no touches.
    media.tap({200 + (100 - 48) / 2.0 + 4, 317});
    // Three dots of 8, placed 20 apart, span 48, so the first starts at 226 and the tap at 230
    // hits its middle. Turning by a dot does not run the press callback.
    EXPECT_EQ(grid->page(), 0);
    EXPECT_EQ(pagesAtPresses.size(), 2U);
}

TEST_F(WidgetsTest, ANotebookSelectsItsDefaultTabOnceItExistsAndAgainWithEachPage) {
    Notebook notebook(2);
    std::vector<std::string> titles;
    notebook.addEventListener(Notebook::NOTEBOOK_TITLE_CHANGED,
                              [&](const std::string& title) { titles.push_back(title); });
    for (const char* title : {"one", "two", "three", "four"}) {
        notebook.addPage(solidTexture(30, 10), solidTexture(30, 10, RED), solidTexture(5, 5), title,
                         std::make_shared<scene::Quad>(10, 10));
    }
    // Tab 2 does not exist until the third page is added, so the first two pages select nothing.
    // The fourth page selects it again, which gives the same title a second time.
    EXPECT_THAT(titles, ElementsAre("three", "three"));
    EXPECT_TRUE(notebook.content()[2]->visible());
    EXPECT_FALSE(notebook.content()[3]->visible());
    // The content starts below the tabs, which are 10 high.
    EXPECT_EQ(notebook.content()[0]->y(), 10);
    // There is no tab 5, so the selection stays and no title is sent.
    notebook.tabSelect(5);
    EXPECT_EQ(titles.size(), 2U);
}

} // namespace
} // namespace zintar::display::controls
