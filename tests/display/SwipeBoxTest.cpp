/*
 * Checks swiping in two layers. SwipeMotion is driven directly with presses, drags, releases and
 * time steps, so its positions can be worked out by hand; SwipeBox is then driven by simulated
 * touches on a stage, with a button in its content to show which touches get through. Both use the
 * same tuning. Content positions run from 0 down to box size minus content size, so moving on
 * through the content makes x negative.
 */
#include "display/SwipeBox.h"

#include "display/Button.h"
#include "display/DisplayFixture.h"

#include <gmock/gmock.h>

namespace zintar::display {
namespace {

using State = SwipeMotion::State;

// The limits in the tests below follow from these values, above all from the two buffers, which
// bound how far content may be seen past its edge.
SwipeTuning tuning() {
    return {.velocityMax = 2000,
            .velocityWindow = 0.1,
            .verticalBuffer = 30,
            .horizontalBuffer = 50,
            .deceleration = 1500,
            .edgeExtraDeceleration = 40,
            .anchorAcceleration = 3000,
            .anchorMaxSpeed = 1500,
            .anchorInitiateSpeed = 100,
            .dragThreshold = 8};
}

/// Runs the motion until it rests, and answers whether it did within ten seconds.
bool rest(SwipeMotion& motion) {
    for (int frame = 0; frame < 600 && motion.state() != State::Idle; ++frame) {
        motion.update(1.0 / 60);
    }
    return motion.state() == State::Idle;
}

SwipeMotion motionOf(scene::Point box, scene::Point content) {
    SwipeMotion motion;
    motion.setTuning(tuning());
    motion.setSizes(box, content);
    return motion;
}

TEST(SwipeMotionTest, BeyondItsEdgeTheContentShowsAFractionOfTheDragUpToTheBuffer) {
    // The fraction is the buffer over the box size: 40 * 50 / 200 = 10 and 40 * 50 / 100 = 20. The
    // far drag would give much more and stops at the buffers, 50 across and 30 down.
    for (const auto& [boxWidth, shown] : {std::pair{200.0, 10.0}, std::pair{100.0, 20.0}}) {
        SwipeMotion motion = motionOf({boxWidth, 100}, {900, 100});
        motion.press();
        motion.drag({40, 0});
        EXPECT_DOUBLE_EQ(motion.shown().x, shown) << boxWidth;
        motion.drag({4000, -4000});
        EXPECT_DOUBLE_EQ(motion.shown().x, 50) << boxWidth;
        EXPECT_DOUBLE_EQ(motion.shown().y, -30) << boxWidth;
    }
}

TEST(SwipeMotionTest, ASlideOverTheEdgeGlidesBackAndRestsExactlyOnIt) {
    SwipeMotion motion = motionOf({300, 100}, {900, 100});
    motion.press();
    motion.drag({-500, 0});
    // The content may run from 0 to -600. From -500 at this speed the plain deceleration would
    // need 1500 * 1500 / (2 * 1500) = 750 more, far past the edge, so the slide has to overshoot
    // and come back.
    motion.release({-1500, 0});
    motion.update(1.0 / 60);
    EXPECT_EQ(motion.state(), State::Sliding);
    double furthest = 0;
    // Steps by hand instead of calling rest, to record the furthest point: past -600, but no more
    // than the buffer of 50 beyond it.
    for (int frame = 0; frame < 600 && motion.state() != State::Idle; ++frame) {
        motion.update(1.0 / 60);
        furthest = std::min(furthest, motion.shown().x);
    }
    EXPECT_EQ(motion.state(), State::Idle);
    EXPECT_LT(furthest, -600);
    EXPECT_GE(furthest, -650);
    // Compared exactly, since the glide must set the edge itself and not a value close to it.
    EXPECT_EQ(motion.shown().x, -600);
}

TEST(SwipeMotionTest, WithoutAnchorsASlideEndsWhereItStops) {
    SwipeMotion motion = motionOf({300, 100}, {900, 100});
    motion.press();
    motion.drag({-200, 0});
    // 300 * 300 / (2 * 1500) = 30, so the content stops near -230, well inside its edges, and
    // nothing pulls it further.
    motion.release({-300, 0});
    ASSERT_TRUE(rest(motion));
    EXPECT_LT(motion.shown().x, -200);
    EXPECT_GT(motion.shown().x, -300);
}

TEST(SwipeMotionTest, ASlowSlideGlidesToTheNearestAnchor) {
    SwipeMotion motion = motionOf({300, 100}, {900, 100});
    for (const double x : {0, 300, 600}) {
        motion.addAnchor({-x, 0});
    }
    motion.press();
    motion.drag({-420, 0});
    // At -420 the anchor at -300 is 120 away and the one at -600 is 180 away. Without speed the
    // content goes to the nearer one.
    motion.release({0, 0});
    ASSERT_TRUE(rest(motion));
    EXPECT_EQ(motion.shown(), (scene::Point{-300, 0}));

    // With true the move is done at once, without an update, and a target out of range ends at the
    // last position, -600. With false, below, it glides there over several updates.
    motion.moveTo({-100000, 0}, true);
    EXPECT_EQ(motion.shown(), (scene::Point{-600, 0}));
    motion.moveTo({5, 0}, false);
    EXPECT_EQ(motion.state(), State::Anchoring);
    ASSERT_TRUE(rest(motion));
    EXPECT_EQ(motion.shown(), (scene::Point{0, 0}));
}

class SwipeBoxTest : public DisplayFixture {
protected:
    std::shared_ptr<SwipeBox> addBox(bool passThrough) {
        auto box = stage.emplaceChild<SwipeBox>(300, 100, tuning(), passThrough);
        box->setPosition(100, 100);
        // The quad makes the content 900 wide and 100 high in a box of 300 x 100, so it can scroll
        // across but not down.
        box->container().add<scene::Quad>(900, 100)->setAlpha(0.2);
        button = box->container().add<Button>(support::solidTexture(50, 50));
        button->setPosition(20, 20);
        button->addEventListener(Button::TRIGGERED, [this] { ++presses; });
        box->addEventListener(SwipeBox::TOUCH_CANCELLED, [this] { ++cancels; });
        return box;
    }

    std::shared_ptr<Button> button;
    int presses = 0;
    int cancels = 0;
};

TEST_F(SwipeBoxTest, ATapOnABoxThatHoldsTouchesBackReachesTheButtonOnce) {
    const auto box = addBox(false);
    // The button covers 120 to 170 on the stage in both directions. The container takes no touches
    // in this mode, so the tap can reach the button only through the box, and the frames give it
    // time to do so.
    media.tap({140, 140});
    media.frames(4);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(box->container().touchable());
}

TEST_F(SwipeBoxTest, ContentScrolledOutOfTheBoxTakesNoTouches) {
    const auto box = addBox(true);
    box->moveTo(0, 0, true);
    const auto hidden = box->container().add<Button>(support::solidTexture(50, 50));
    // This puts the button at 500 on the stage, while the box ends at 400. The tap at 520 would
    // hit it if the content were not cut off.
    hidden->setPosition(400, 20);
    int hiddenPresses = 0;
    hidden->addEventListener(Button::TRIGGERED, [&] { ++hiddenPresses; });
    media.tap({520, 140});
    EXPECT_EQ(hiddenPresses, 0);
}

TEST_F(SwipeBoxTest, ADragCarriesTheContentAndCancelsClicksOnceInPassThrough) {
    const auto box = addBox(true);
    media.tap({140, 140});
    EXPECT_EQ(presses, 1);
    // It ends off the button, which has come along with the content.
    media.drag({140, 140}, {40, 240});
    // One cancel for the whole drag, however many moves it was made of. The single press is still
    // that of the tap before.
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_LT(box->container().x(), -80);
    EXPECT_EQ(box->state(), State::Sliding);
    for (int frame = 0; frame < 600; ++frame) {
        box->update(1.0 / 60);
    }
    EXPECT_EQ(box->state(), State::Idle);
    // The downward part of the drag pulled the content off its only resting height, and it has to
    // come back to exactly 0.
    EXPECT_EQ(box->container().y(), 0);
}

} // namespace
} // namespace zintar::display
