/*
 * Tests a single drawn bubble and what feeds it: its matrix, its picture cycle, its fall and
 * jiggle, the factory that recycles it and the collection that hands out textured quads. No board
 * is involved; bubbles come from a factory and a pool, and their animation containers are stepped
 * by hand with chosen times. Recycling is the shared state to watch, because a destroyed bubble
 * comes back as the same object.
 */
#include "controls/sim/AnimatedBubbleImage.h"
#include "controls/sim/Bubble.h"
#include "controls/sim/BubbleFactory.h"
#include "controls/sim/BubbleQuadCollection.h"
#include "scene/TextureAtlas.h"
#include "support/graphics/GraphicsFixture.h"
#include "support/host/TestHost.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using controls::sim::AnimatedBubbleImage;
using controls::sim::Bubble;
using controls::sim::BubbleAnimationPool;
using controls::sim::BubbleFactory;
using controls::sim::BubbleSettings;

constexpr double R = 15;

// Supplies one squashable type with a single picture and one type that cycles through three,
// lasting 0.1, 0.2 and 0.3 s. The test host is declared first, so it exists before the factory and
// pool and outlives them.
struct BubbleRecord : testing::Test {
    BubbleRecord() {
        plain.code = "R";
        plain.compressable = true;
        plain.image = {{"red", 1}};
        spinning.code = "W";
        spinning.image = {{"a", 0.1}, {"b", 0.2}, {"c", 0.3}};
    }

    Bubble& make(const simulation::BubbleType& type) { return factory.create(7, type, pool); }

    support::TestHost host;
    BubbleSettings settings{
        .radius = R, .compressionDampening = 1, .jigglePeriod = 0.2, .jiggleDampening = 1, .jiggleCycles = 2};
    BubbleAnimationPool pool;
    BubbleFactory factory{settings};
    simulation::BubbleType plain;
    simulation::BubbleType spinning;
};

TEST_F(BubbleRecord, PlacesItsQuadOnItsCentreAndSquashesOnlyAlongADiagonal) {
    Bubble& bubble = make(plain);
    bubble.setX(100);
    bubble.setY(50);
    // The quad's origin is its top left corner, so the matrix moves it by the centre less the
    // radius: 100 - 15 = 85 and 50 - 15 = 35.
    EXPECT_EQ(bubble.transformationMatrix(), scene::Matrix::translation(85, 35));

    bubble.setScaleX(0.5);
    const scene::Matrix narrow = bubble.transformationMatrix();
    EXPECT_EQ(narrow.apply(scene::Point{R, R}), (scene::Point{100, 50})) << "a scale keeps the centre";
    // The quad is 2 * 15 = 30 wide, so half scale leaves 15, which is R.
    EXPECT_DOUBLE_EQ(narrow.apply(scene::Point{2 * R, 0}).x - narrow.apply(scene::Point{0, 0}).x, R);
    bubble.setScaleX(1);

    // A direction with a zero component gives no squash, and neither does an amount of 1.
    for (const scene::Point dir : {scene::Point{0, 1}, scene::Point{1, 0}}) {
        bubble.setDirectionalScale(0.5, dir);
        EXPECT_EQ(bubble.transformationMatrix(), scene::Matrix::translation(85, 35));
    }
    bubble.setDirectionalScale(1, {1, 1});
    EXPECT_EQ(bubble.transformationMatrix(), scene::Matrix::translation(85, 35));

    // Along the diagonal lengths halve; across it they stay.
    bubble.setDirectionalScale(0.5, {3, 3});
    const scene::Matrix m = bubble.transformationMatrix();
    const scene::Point along = m.apply(scene::Point{1, 1}) - m.apply(scene::Point{0, 0});
    const scene::Point across = m.apply(scene::Point{1, -1}) - m.apply(scene::Point{0, 0});
    EXPECT_NEAR(along.length(), std::sqrt(2.0) / 2, 1e-12);
    EXPECT_NEAR(across.length(), std::sqrt(2.0), 1e-12);
}

TEST_F(BubbleRecord, CyclesItsPicturesAndSkipsWhatALongFrameCovers) {
    AnimatedBubbleImage single({{"red", 1}});
    single.update(5);
    EXPECT_EQ(single.imageName(), "red");

    AnimatedBubbleImage image(spinning.image);
    EXPECT_EQ(image.nameCount(), 3);
    EXPECT_DOUBLE_EQ(image.getTotalTime(), 0.6);
    // A picture gives way exactly when its time is up: at 0.1 s the second is already showing.
    image.update(0.1);
    EXPECT_EQ(image.imageName(), "b");
    // Now 0.55 s in. The second picture ended at 0.3 s in the middle of this step, so one update
    // has to pass over its end and land in the third.
    image.update(0.45);
    EXPECT_EQ(image.imageName(), "c");
    // 0.65 s is 0.05 s into the next round. The three whole rounds that follow must leave the
    // cycle in the same place.
    image.update(0.1);
    EXPECT_EQ(image.imageName(), "a") << "wrapped";
    image.update(0.6 * 3);
    EXPECT_EQ(image.imageName(), "a");
}

TEST_F(BubbleRecord, KeepsItsPictureCycleButNotItsAnimationsThroughThePool) {
    Bubble& first = make(spinning);
    first.setTexturePage(false);
    first.scale(1, 1, 2, 2, 1);
    ASSERT_TRUE(first.animating());
    // Destroying returns the bubble to the pool with its id set to -1 and its animations stopped,
    // so that an old animation cannot move its next user.
    factory.destroy(first);
    EXPECT_EQ(first.id, -1);
    EXPECT_FALSE(first.animating());

    Bubble& again = make(plain);
    // The pool hands back the same object, so a reference kept from before the destroy now sees
    // the new bubble.
    ASSERT_EQ(&again, &first);
    // The old three pictures survive creation and are replaced only when setTexturePage() chooses
    // again. Reading the image before that call gives the previous user's pictures.
    EXPECT_EQ(again.image.nameCount(), 3) << "until its next picture choice";
    again.setTexturePage(false);
    EXPECT_EQ(again.image.imageName(), "red");
}

TEST_F(BubbleRecord, FallsBetweenWallsWithItsHorizontalVelocityTurnedAtEachOne) {
    Bubble& bubble = make(plain);
    bubble.setX(20);
    // 100 points a second to the right between walls at 15 and 35: it crosses the right wall after 0.15 s.
    bubble.drop(100, 0, 0, 0, 0, 0, 1, 0, 0, 15, 35);
    // 0.2 s at 100 points a second leads from 20 to 40, which mirrored at 35 becomes 30. Moving
    // left it reaches 20, and 15 more would lead to 5, mirrored at 15 to 25.
    bubble.animationContainer().update(0.2);
    EXPECT_NEAR(bubble.x(), 30, 1e-9) << "mirrored at 35";
    bubble.animationContainer().update(0.1);
    EXPECT_NEAR(bubble.x(), 20, 1e-9) << "moving left now";
    bubble.animationContainer().update(0.15);
    EXPECT_NEAR(bubble.x(), 25, 1e-9) << "turned again at 15";

    // Far more crossings in one step than it may mirror: it stays where the tenth mirror put it.
    Bubble& wild = factory.create(8, plain, pool);
    wild.setX(20);
    wild.drop(10000, 0, 0, 0, 0, 0, 1, 0, 0, 19, 21);
    // One step leads to 120, 99 beyond the right wall. With walls 2 apart each mirror takes only 2
    // off the overshoot, so ten leave the bubble far outside. The limit keeps a long frame from
    // looping on and on.
    wild.animationContainer().update(0.01);
    EXPECT_FALSE(wild.x() >= 19 && wild.x() <= 21);
}

TEST_F(BubbleRecord, JigglesAlongItsDirectionAndEndsUnsquashed) {
    Bubble& bubble = make(plain);
    bubble.setX(50);
    bubble.setY(50);
    bubble.defaultJiggle(4, 0);
    // A quarter of the 0.2 s period: the bubble has moved towards (4, 0) and is squashed, while y
    // has no share in the movement.
    bubble.animationContainer().update(0.05);
    EXPECT_GT(bubble.x(), 50);
    EXPECT_EQ(bubble.y(), 50);
    EXPECT_LT(bubble.directionalScaleAmount(), 1);
    EXPECT_EQ(bubble.directionalScaleDir(), (scene::Point{4, 0}));
    // Two cycles of 0.2 s are long over. Amount and direction must both be reset, or the bubble
    // would stay deformed at rest.
    bubble.animationContainer().update(1);
    EXPECT_FALSE(bubble.animating());
    EXPECT_EQ(bubble.directionalScaleAmount(), 1);
    EXPECT_EQ(bubble.directionalScaleDir(), (scene::Point{}));
    EXPECT_NEAR(bubble.x(), 50, 1e-9);

    // A type that does not squash only moves.
    simulation::BubbleType rigid = plain;
    rigid.compressable = false;
    Bubble& stiff = factory.create(9, rigid, pool);
    // Both components are non-zero, so a squash would be possible here if the type allowed it.
    stiff.defaultJiggle(4, 4);
    stiff.animationContainer().update(0.05);
    EXPECT_EQ(stiff.directionalScaleAmount(), 1);
}

using BubbleQuads = support::GraphicsFixture;

TEST_F(BubbleQuads, KeepTheTexturesOfAnEarlierPageAndTakeNewNamesFromTheLatest) {
    // Builds an atlas with a texture of its own and the regions side by side, so the two atlases
    // share names but not a page.
    const auto atlasWith = [](std::initializer_list<const char*> names) {
        auto atlas = std::make_shared<scene::TextureAtlas>(scene::Texture::empty(64, 32, 2));
        double x = 0;
        for (const char* name : names) {
            atlas->addRegion({name, {x, 0, 60, 60}});
            x += 60;
        }
        return atlas;
    };
    const auto first = atlasWith({"red", "blue"});
    const auto second = atlasWith({"red", "blue", "green"});
    controls::sim::BubbleQuadCollection quads(R);
    EXPECT_EQ(quads.createQuad("red"), nullptr) << "no page yet";
    quads.setTexturePage(first);
    const controls::sim::BubbleQuad* red = quads.createQuad("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->texture()->page(), first->texture()->page());
    EXPECT_EQ(red->shape().corners[3].position, (scene::Point{2 * R, 2 * R}));
    EXPECT_EQ(quads.createQuad("green"), nullptr) << "not on this page";

    quads.setTexturePage(second);
    // A quad is made once per name and then handed out again. The pointer from the first page
    // stays valid, along with its texture, after a new page is set.
    EXPECT_EQ(quads.createQuad("red"), red);
    EXPECT_EQ(quads.createQuad("red")->texture()->page(), first->texture()->page());
    // The failed request for this name on the first page must not be remembered, or the name would
    // stay missing.
    ASSERT_NE(quads.createQuad("green"), nullptr);
    EXPECT_EQ(quads.createQuad("green")->texture()->page(), second->texture()->page());
}

} // namespace
