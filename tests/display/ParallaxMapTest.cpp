/*
 * Builds parallax maps over two small texture pages and checks their tiling, scrolling, motions,
 * page loading and modes. A test fills in the description first, then makes and loads the map, and
 * sets a scroll, target or mode. Mostly it is update that carries this over to the map's position,
 * its layers and the pages it needs. Layers come and go with pages and modes, so the tests collect
 * them again after such a change, telling pictures by their width, 300 for the hill and 400 for
 * the cloud, and containers by their name.
 */
#include "display/ParallaxMap.h"

#include "display/DisplayFixture.h"
#include "scene/Quad.h"
#include "scene/TexturePage.h"

#include <gmock/gmock.h>

namespace zintar::display {
namespace {

using testing::ElementsAre;

class ParallaxMapTest : public DisplayFixture {
protected:
    ParallaxMapTest() {
        // "hill" is on both pages, and the first one's is used.
        host.files().put("sky0.png", support::pngOf(platform::Bitmap(300, 50, platform::Rgba::of(0x00FF00))));
        host.files().put("sky0.xml", R"(<TextureAtlas>
            <SubTexture name="hill" x="0" y="0" width="300" height="50"/></TextureAtlas>)");
        host.files().put("sky1.png", support::pngOf(platform::Bitmap(400, 50, platform::Rgba::of(0xFFFFFF))));
        host.files().put("sky1.xml", R"(<TextureAtlas>
            <SubTexture name="cloud" x="0" y="0" width="400" height="50"/>
            <SubTexture name="hill" x="0" y="0" width="10" height="10"/></TextureAtlas>)");
        // The map's x runs from 0 down to -1000, against the sign of this limit, while its y runs
        // up to 200.
        description.maxX = 1000;
        description.maxY = 200;
    }

    std::shared_ptr<ParallaxMap> makeMap(double speed = 0) {
        auto map = stage.emplaceChild<ParallaxMap>(description, 800, 600, speed);
        return map;
    }

    /// The layers in drawing order, behind any background.
    static std::vector<ParallaxSprite*> layers(ParallaxMap& map) {
        std::vector<ParallaxSprite*> result;
        for (std::size_t i = 0; i < map.childCount(); ++i) {
            // The background is a child of the map too but not a ParallaxSprite, so the cast
            // leaves it out.
            if (auto* layer = dynamic_cast<ParallaxSprite*>(map.childAt(i).get())) {
                // The pointers don't own the layers, so a list is good only until the map next
                // drops some.
                result.push_back(layer);
            }
        }
        return result;
    }

    /// A picture layer's one child.
    static scene::Node& content(const ParallaxSprite& layer) { return *layer.childAt(0); }

    static ParallaxLayerDescription picture(std::string image, bool loop = false, bool mirror = false) {
        return {.image = std::move(image), .loop = loop, .mirror = mirror};
    }

    ParallaxDescription description;
};

TEST_F(ParallaxMapTest, LoopsHoldTilesEnoughForTheViewAndTheBackgroundStaysPut) {
    description.pageCount = 2;
    description.texturePath = "sky";
    description.backgroundColor = 0x000080;
    description.layers = {picture("hill", true), picture("hill", true, true), picture("cloud", true),
                          picture("cloud", true, true)};
    // Two containers share a name, and the lookup below gives the later one.
    description.layers.push_back({.container = "trains", .y = 10});
    description.layers.push_back({.container = "trains", .y = 20});
    // Belongs to a mode that isn't chosen, so no layer is built for it and seven of the eight
    // descriptions remain.
    description.layers.push_back({.mode = 2, .container = "later"});
    // Built as a layer, but without a picture inside, as the last count of children shows.
    description.layers.push_back({.image = "cloud", .stretch = "z"});
    const auto map = makeMap();
    load(*map);
    const std::vector<ParallaxSprite*> built = layers(*map);
    ASSERT_EQ(built.size(), 7U);
    std::vector<std::size_t> tiles;
    for (int i = 0; i < 4; ++i) {
        tiles.push_back(content(*built[i]).asContainer()->childCount());
    }
    // Tiles cover the 800 wide view with two to spare: 300 wide ones need 3 + 2 = 5 and 400 wide
    // ones 2 + 2 = 4. Mirrored tiles come in pairs, 600 or 800 wide, which makes 2 + 2 = 4 pairs
    // or 8 tiles, and 1 + 2 = 3 pairs or 6.
    EXPECT_THAT(tiles, ElementsAre(5, 8, 4, 6));
    // The hill of the first page is 300 wide, that of the second only 10.
    EXPECT_EQ(content(*built[0]).asContainer()->childAt(0)->width(), 300);
    EXPECT_EQ(map->getContainer("trains"), built[5]);
    EXPECT_EQ(map->getContainer("later"), nullptr);
    EXPECT_TRUE(map->hasContainer("trains"));
    EXPECT_EQ(built[6]->childCount(), 0U);

    map->currentX = -300;
    map->currentY = 150;
    map->update(0);
    EXPECT_EQ(map->position(), (scene::Point{-300, 150}));
    // Measured on the stage, the background still fills the view although the map has moved by
    // -300, 150.
    const scene::Rect background = map->childAt(0)->getBounds(&stage);
    EXPECT_EQ(background, (scene::Rect{0, 0, 800, 600}));
}

TEST_F(ParallaxMapTest, ALoopSlidesItsContentWithinOneTile) {
    description.pageCount = 1;
    description.texturePath = "sky";
    ParallaxLayerDescription half = picture("hill", true);
    half.speed = 0.5;
    half.x = 50;
    // A layer moves sideways only while its foot is above the bottom of the view.
    half.y = 10;
    description.layers = {half};
    const auto map = makeMap();
    load(*map);
    ParallaxSprite& loop = *layers(*map).front();
    map->currentX = -500;
    map->update(0);
    // Half of the scroll and the base: -250 + 50 = -200, which is -200 rem 300 - 300.
    EXPECT_EQ(content(loop).x(), -500);
    // The layer cancels the map's own shift of -500, so the content's offset alone decides what is
    // seen.
    EXPECT_EQ(loop.x(), 500);
    map->currentX = -100;
    map->update(0);
    // Here -50 + 50 = 0, and 0 rem 300 - 300 is -300: the content stays at least one tile to the
    // left, so no gap opens at the view's left edge.
    EXPECT_EQ(content(loop).x(), -300);
}

TEST_F(ParallaxMapTest, CentringSlowsWithTheDistanceButEndsExactlyOnTheTarget) {
    const auto map = makeMap();
    load(*map);
    map->currentY = 100;
    map->reset(0);
    map->update(0.1);
    // The first tenth of a second covers 10 of the 100.
    EXPECT_DOUBLE_EQ(map->currentY, 90);
    int frames = 0;
    // Steps that only took a tenth of what is left would still be about 0.002 away after a hundred
    // frames, so the motion has to close the last stretch itself. The bound on frames keeps a
    // failure from looping forever.
    while (map->currentY != 0 && frames < 1000) {
        map->update(0.1);
        ++frames;
    }
    EXPECT_EQ(map->currentY, 0);
    EXPECT_LT(frames, 100);

    map->currentX = 10;
    map->update(0);
    EXPECT_EQ(map->x(), 0);
    // Only the position on the stage is held to the range, here -1000 to 0. The scroll keeps the
    // value written to it, -1005.
    map->currentX = -1005;
    map->update(0);
    EXPECT_EQ(map->x(), -1000);
    EXPECT_EQ(map->currentX, -1005);
}

TEST_F(ParallaxMapTest, DriftingStaysInItsBoxAndEndsByCentring) {
    const auto map = makeMap();
    load(*map);
    map->setY(30);
    // The drift starts from the height given here, so after one update the scroll is at 100 and
    // not near the 30 set before. Its box reaches 50 to the left and 50 up in y from there.
    map->drifting(true, 100);
    map->update(0.1);
    EXPECT_EQ(map->currentY, 100);
    for (int frame = 0; frame < 200; ++frame) {
        map->update(0.1);
        ASSERT_GE(map->currentX, -50);
        ASSERT_LE(map->currentX, 0);
        ASSERT_GE(map->currentY, 100);
        ASSERT_LE(map->currentY, 150);
    }
    const double y = map->currentY;
    // Asking for the centre moves nothing by itself, so the picture doesn't jump.
    map->reset(0);
    EXPECT_EQ(map->currentY, y);

    // Ends the drift by centring on x 0 and the given height, and a hundred updates have to land
    // on both exactly.
    map->drifting(false, 40);
    for (int frame = 0; frame < 100; ++frame) {
        map->update(0.1);
    }
    EXPECT_EQ(map->position(), (scene::Point{0, 40}));
}

TEST_F(ParallaxMapTest, ALayerFollowsTheMapAcrossEvenWhileItIsCountedOutOfView) {
    // At the foot of the climb the sky's bottom edge lies on the view's, which counts as out of view; it must still
    // follow the map back across, or a strip of nothing shows at the stage's edge.
    description.pageCount = 1;
    description.texturePath = "sky";
    description.layers = {{.container = "behind"}, {.image = "hill", .speed = 0.5}};
    const auto map = makeMap();
    load(*map);
    ParallaxSprite& sky = *layers(*map).at(1);
    // At -40 the layer stands at 20, so on the stage it has moved by -40 + 20 = -20, half of the
    // scroll. Back at 0 a layer that was skipped would keep its 20.
    for (const double across : {-40.0, 0.0}) {
        map->currentX = across;
        map->update(0);
        EXPECT_DOUBLE_EQ(sky.x(), -across * 0.5) << across;
    }
}

TEST_F(ParallaxMapTest, TargetedMotionStopsAtTheRangeUnlessItMayOverflow) {
    for (const bool overflow : {false, true}) {
        const auto map = makeMap(100);
        load(*map);
        map->allowPositionOverflow = overflow;
        map->targetY(1000);
        // Thirty updates of 0.1 at a speed of 100 cover 300 of the way to 1000, which is past the
        // limit of 200. With overflow the scroll goes on to 300, while the map's y stays at 200 in
        // both rounds.
        for (int frame = 0; frame < 30; ++frame) {
            map->update(0.1);
        }
        EXPECT_EQ(map->y(), 200) << overflow;
        EXPECT_EQ(map->currentY, overflow ? 300 : 200) << overflow;
        // Takes this round's map away before the next one joins the stage.
        map->dispose();
    }
}

TEST_F(ParallaxMapTest, AHighPageComesAsTheScrollNearsItAndGoesOnceTheScrollIsWellBelow) {
    // The view is 600 high: the cloud's page is asked for 300 below its height, and given up 900 below it.
    description.pageCount = 2;
    description.texturePath = "sky";
    // The first page is wanted from the bottom on, the second around a height of 1000.
    description.pageFromY = {0, 1000};
    description.layers = {picture("hill"), {.image = "cloud", .y = 1000}, {.container = "front"}};
    const auto map = makeMap(100);
    map->allowPositionOverflow = true;
    load(*map);
    EXPECT_TRUE(map->hasPage(0));
    EXPECT_FALSE(map->hasPage(1));
    // The cloud's layer is not built before its page is there, which leaves the hill and the
    // container.
    EXPECT_EQ(layers(*map).size(), 2U);
    const std::int64_t pagesBefore = scene::TexturePage::alive();

    // An update of 0 seconds moves nothing, so it is the target that asks for pages. At 650 it is
    // still below 1000 - 300 = 700, and at 750 it is above.
    map->targetY(650);
    map->update(0);
    settle();
    EXPECT_FALSE(map->hasPage(1));
    map->targetY(750);
    map->update(0);
    settle();
    ASSERT_TRUE(map->hasPage(1));
    const std::vector<ParallaxSprite*> built = layers(*map);
    ASSERT_EQ(built.size(), 3U);
    EXPECT_EQ(content(*built[1]).width(), 400) << "the cloud lies between the hill and the container";
    EXPECT_EQ(built[2], map->getContainer("front"));
    EXPECT_EQ(scene::TexturePage::alive(), pagesBefore + 1);

    // Coming down, the page stays until the scroll is 900 below it.
    map->targetY(150);
    // A step this long reaches the target in one update. At 150 the scroll is still above 1000 -
    // 900 = 100 and the page stays, while 50 is below and lets it go.
    map->update(100);
    EXPECT_TRUE(map->hasPage(1));
    map->targetY(50);
    map->update(100);
    EXPECT_FALSE(map->hasPage(1));
    EXPECT_EQ(layers(*map).size(), 2U);
    // The layers are gone at once, but the count of living pages is read after two more frames.
    media.frames(2);
    EXPECT_EQ(scene::TexturePage::alive(), pagesBefore);
}

TEST_F(ParallaxMapTest, APageOfOneModeIsThereOnlyInThatMode) {
    description.pageCount = 2;
    description.texturePath = "sky";
    // The first page serves every mode, the second only mode 2.
    description.pageModes = {0, 2};
    description.layers = {picture("hill"), {.mode = 2, .image = "cloud"}, {.container = "front"}};
    const auto map = makeMap();
    map->setMode(-1);
    load(*map);
    map->update(0);
    // With no mode chosen yet every page is loaded, and the first choice finds its own there.
    map->setMode(2);
    EXPECT_TRUE(map->hasPage(1));
    EXPECT_EQ(layers(*map).size(), 3U);

    map->setMode(1);
    // Leaving the mode drops its page at once, without an update.
    EXPECT_FALSE(map->hasPage(1));
    EXPECT_EQ(layers(*map).size(), 2U);

    map->setMode(2);
    // Unlike the first choice of this mode, which found its page loaded, this one has to wait for
    // it to load again.
    settle();
    ASSERT_TRUE(map->hasPage(1));
    const std::vector<ParallaxSprite*> built = layers(*map);
    ASSERT_EQ(built.size(), 3U);
    EXPECT_EQ(content(*built[1]).width(), 400);
    // The cloud has returned to its described place before the container, not to the end of the
    // children.
    EXPECT_EQ(built[2], map->getContainer("front"));
}

TEST_F(ParallaxMapTest, PicturesLetGoComeBackInTheirPlacesWithTheirDrift) {
    description.pageCount = 2;
    description.texturePath = "sky";
    ParallaxLayerDescription drifting = picture("cloud");
    drifting.motionX = 10;
    drifting.y = 100;
    description.layers = {{.container = "behind"}, picture("hill"), drifting, {.container = "front"}};
    const auto map = makeMap();
    load(*map);
    map->currentX = -120;
    for (int frame = 0; frame < 5; ++frame) {
        // Five seconds of drift before the pictures go. The two updates during the reload bring it
        // to the seven checked at the end.
        map->update(1);
    }
    const std::int64_t pagesBefore = scene::TexturePage::alive();

    map->holdPictures(false);
    EXPECT_FALSE(map->hasPage(0));
    // Letting the pictures go leaves the containers in place and in order, so pointers to them
    // stay good.
    EXPECT_THAT(layers(*map), ElementsAre(map->getContainer("behind"), map->getContainer("front")));
    media.frames(2);
    EXPECT_EQ(scene::TexturePage::alive(), pagesBefore - 2);

    // While its page is on the way, the cloud drifts on as if it were there.
    map->holdPictures(true);
    EXPECT_TRUE(map->needsLoading());
    map->update(1);
    map->update(1);
    settle();
    EXPECT_FALSE(map->needsLoading());
    const std::vector<ParallaxSprite*> built = layers(*map);
    // The rebuilt pictures have to slot in between the containers that stayed, in the order of the
    // description.
    ASSERT_EQ(built.size(), 4U);
    EXPECT_EQ(built[0], map->getContainer("behind"));
    EXPECT_EQ(content(*built[1]).width(), 300);
    EXPECT_DOUBLE_EQ(built[2]->motionXTime, 7);
    // Seven seconds at 10, less the width of the cloud.
    EXPECT_DOUBLE_EQ(built[2]->x(), 7 * 10 - 400);
    EXPECT_EQ(built[3], map->getContainer("front"));
}

TEST_F(ParallaxMapTest, AModeBelowZeroPutsTheBuildingOff) {
    description.layers = {{.container = "always"}, {.mode = 1, .container = "first"}};
    const auto map = makeMap();
    map->setMode(-1);
    load(*map);
    // Not even the container without a mode is built while the mode is below zero.
    EXPECT_TRUE(layers(*map).empty());
    map->setMode(1);
    EXPECT_TRUE(map->hasContainer("first"));
    map->getContainer("first")->addChild(std::make_shared<scene::Quad>(5, 5));
    // Once the map is built, a mode below zero removes just the layers tied to a mode, even one
    // that holds a child.
    map->setMode(-1);
    EXPECT_FALSE(map->hasContainer("first"));
    EXPECT_TRUE(map->hasContainer("always"));

    map->setScaleY(2);
    // The height is given in the map's own units, 600 / 2 = 300, so it shrinks as the map is
    // scaled up.
    EXPECT_EQ(map->parallaxHeight(), 300);
    map->setScaleY(1);
    EXPECT_EQ(map->parallaxHeight(), 600);
    map->setScaleX(2);
    // The width, in contrast, takes no account of the scale across.
    EXPECT_EQ(map->parallaxWidth(), 800);
}

} // namespace
} // namespace zintar::display
