/*
 * Steps animations by hand with chosen time deltas and compares the values they write into a plain
 * Thing with values worked out from the same times. The single animations are tested first: delay,
 * clamping, movement and resync, where the owner sets a value back and the animation replays its
 * elapsed time on top. The container tests then check who gets which step, when the leave callback
 * runs, and what a pooled animation keeps when it is handed out again.
 */
#include "display/animation/AlphaAnimation.h"
#include "display/animation/JiggleAnimation.h"
#include "display/animation/MoveAnimation.h"
#include "display/animation/PooledAnimationContainer.h"
#include "display/animation/ScaleAnimation.h"

#include <gmock/gmock.h>

namespace zintar::display::animation {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

/// What an animation needs of the object it changes, and no more.
struct Thing {
    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double x) { _x = x; }
    void setY(double y) { _y = y; }
    void setAlpha(double alpha) { this->alpha = alpha; }
    void setScaleX(double scale) { scaleX = scale; }
    void setScaleY(double scale) { scaleY = scale; }

    // No animation here sets -1, so it marks a field that has not been written yet.
    double alpha = -1;
    double scaleX = -1;
    double scaleY = -1;

private:
    double _x = 0;
    double _y = 0;
};

using Alpha = AlphaAnimation<Thing>;
using Move = MoveAnimation<Thing>;

TEST(AnimationTest, ADelayHoldsTheStartAndItsOvershootCountsAsRunningTime) {
    Thing thing;
    Alpha fade(&thing, 0, 1, 1);
    fade.setDelay(0.5);
    std::vector<std::string> calls;
    fade.start([&](auto&) { calls.emplace_back("start"); }, [&](auto&) { calls.emplace_back("finish"); });
    EXPECT_FALSE(fade.update(0));
    EXPECT_FALSE(fade.update(0.3));
    EXPECT_EQ(thing.alpha, -1);
    // Together the updates make 0.6 s, and the delay takes 0.5 of it. The remaining 0.1 s is not
    // lost but counts as running time, so alpha goes straight to 0.1.
    EXPECT_FALSE(fade.update(0.3));
    EXPECT_THAT(calls, ElementsAre("start"));
    EXPECT_NEAR(thing.alpha, 0.1, 1e-12);
    EXPECT_NEAR(fade.elapsedTime(), 0.1, 1e-12);
    EXPECT_TRUE(fade.update(0.9));
    EXPECT_THAT(calls, ElementsAre("start", "finish"));
    EXPECT_EQ(thing.alpha, 1);
}

TEST(AnimationTest, AlphaAndScaleChangeLinearlyAndAlphaIsClamped) {
    Thing thing;
    Alpha fade(&thing, 0, 1, 1);
    fade.start();
    std::vector<double> alphas;
    std::vector<bool> finished;
    for (int step = 0; step < 4; ++step) {
        finished.push_back(fade.update(0.25));
        alphas.push_back(thing.alpha);
    }
    // Quarters are exact in binary, so these can be compared without a tolerance.
    EXPECT_THAT(alphas, ElementsAre(0.25, 0.5, 0.75, 1));
    EXPECT_THAT(finished, ElementsAre(false, false, false, true));

    // At 0.4 s the line from 0.5 to 2 is at 0.5 + 1.5 * 0.4 = 1.1, which is clamped to 1.
    Alpha over(&thing, 0.5, 2, 1);
    over.start();
    over.update(0.4);
    EXPECT_EQ(thing.alpha, 1);

    // The values are the start of x and y, their end, and the time: x goes from 1 to 3 and y from
    // 2 to 4 in 2 s. Halfway they are 2 and 3, and the update that runs past the end stops at 4.
    ScaleAnimation<Thing> grow(&thing, 1, 2, 3, 4, 2);
    grow.start();
    EXPECT_FALSE(grow.update(1));
    EXPECT_EQ(thing.scaleX, 2);
    EXPECT_EQ(thing.scaleY, 3);
    EXPECT_TRUE(grow.update(1.5));
    EXPECT_EQ(thing.scaleY, 4);
}

TEST(AnimationTest, AMoveAddsItsStepsAndEndsExactlyAtItsTime) {
    Thing thing;
    thing.setX(5);
    Move move(&thing, {100, 0}, {}, 0.5);
    move.start();
    std::vector<double> xs;
    std::vector<bool> finished;
    for (int step = 0; step < 3; ++step) {
        finished.push_back(move.update(0.2));
        xs.push_back(thing.x());
    }
    // From 5 at 100 a second, steps of 0.2 s add 20 each. The third has just 0.1 s left of the
    // 0.5, so it adds 10 and ends at 55, not 65.
    EXPECT_THAT(xs, ElementsAre(DoubleNear(25, 1e-9), DoubleNear(45, 1e-9), DoubleNear(55, 1e-9)));
    EXPECT_THAT(finished, ElementsAre(false, false, true));

    // The last argument is an offset that is applied without waiting for the delay, so y is 3 at
    // 0.5 s. At 1.5 s the move has run for 0.5 s after its delay of 1 s: 3 + 10 * 0.5 = 8.
    Move wait(&thing, {0, 10}, {}, Move::ENDLESS, 1, {0, 3});
    wait.start();
    wait.update(0.5);
    EXPECT_EQ(thing.y(), 3);
    wait.update(1);
    EXPECT_NEAR(thing.y(), 8, 1e-9);
}

TEST(AnimationTest, AResyncReplaysTheRunFromTheValuesTheOwnerSetBack) {
    Thing thing;
    thing.setY(200);
    Move fall(&thing, {0, 100}, {}, 0.4, 0, {0, -40});
    fall.start();
    // Before the first update there is nothing to replay, and the offset of -40 has not been
    // applied either, so y stays at 200.
    fall.resync();
    EXPECT_EQ(thing.y(), 200);
    fall.update(0.1);
    // 200 - 40 + 100 * 0.1 = 170. The resync below has to get there again from 200, offset
    // included.
    EXPECT_NEAR(thing.y(), 170, 1e-9);
    thing.setY(200);
    fall.resync();
    EXPECT_NEAR(thing.y(), 170, 1e-9);

    // Accelerated, a replay in one step lands where the frames did.
    Thing dropped;
    // Seven frames of 0.07 s make 0.49 s. One replay step equals their sum only if each step
    // includes the half acceleration term; otherwise the result would depend on the number of
    // frames.
    Move drop(&dropped, {3, 0}, {0, 50});
    drop.start();
    for (int frame = 0; frame < 7; ++frame) {
        drop.update(0.07);
    }
    const double y = dropped.y();
    dropped.setX(0);
    dropped.setY(0);
    drop.resync();
    EXPECT_NEAR(dropped.y(), y, 1e-9);
    EXPECT_NEAR(dropped.x(), 3 * 0.49, 1e-9);
}

TEST(AnimationTest, AFallAfterAWaitReplaysToWhereItsFramesTookIt) {
    // At 60 frames a second, 0.3 s ends on the edge of frame 18, where rounding may put it on
    // either side, while 0.31 s ends inside frame 19. The fall then lasts 0.2 s or 0.19 s, giving
    // y = 2 or 1.805.
    for (const double wait : {0.3, 0.31}) {
        Thing framed;
        Thing replayed;
        Move fall(&framed, {0, 0}, {0, 100}, Move::ENDLESS, wait);
        // Both moves get the same frames, but only this one is set back and replayed, so framed
        // shows the result without a resync.
        Move replay(&replayed, {0, 0}, {0, 100}, Move::ENDLESS, wait);
        fall.start();
        replay.start();
        for (int frame = 0; frame < 30; ++frame) {
            fall.update(1.0 / 60);
            replay.update(1.0 / 60);
        }
        replayed.setY(0);
        replay.resync();
        // Half a second in, it has fallen for the 0.2 s after its wait.
        EXPECT_NEAR(framed.y(), 0.5 * 100 * (0.5 - wait) * (0.5 - wait), 1e-9) << wait;
        EXPECT_NEAR(replayed.y(), framed.y(), 1e-9) << wait;
    }
}

TEST(AnimationTest, AJiggleSettlesWhereItStarted) {
    // One run with whole cycles and one that ends on a half cycle; both must come to rest at the
    // start.
    for (const auto& [cycles, dampening] : {std::pair{2.0, 0.5}, std::pair{1.5, 1.0}}) {
        Thing thing;
        thing.setX(10);
        JiggleAnimation<Thing> jiggle(&thing, 0.3, dampening, cycles);
        jiggle.dir = {4, 2};
        jiggle.start();
        bool finished = false;
        double furthest = 0;
        while (!finished) {
            finished = jiggle.update(0.016);
            // Guards against a jiggle that ends where it began because it never moved.
            furthest = std::max(furthest, std::abs(thing.x() - 10));
        }
        EXPECT_NEAR(thing.x(), 10, 1e-9) << cycles;
        EXPECT_NEAR(thing.y(), 0, 1e-9) << cycles;
        EXPECT_GT(furthest, 0.5) << cycles;
    }
}

TEST(AnimationContainerTest, AnAnimationStartedByAFinishGetsTheSameStep) {
    Thing thing;
    std::vector<std::string> left;
    // Called once for each animation that leaves, whether it finished or was cleared away.
    AnimationContainer<Thing> container([&](Animation<Thing>&) { left.emplace_back("left"); });
    Alpha first(&thing, 0, 1, 0.1);
    Move next(&thing, {10, 0}, {}, 1);
    container.startAnim(first, {}, [&](auto&) { container.startAnim(next); });
    container.update(0.25);
    // The new move gets the whole step of 0.25 s, not the 0.15 s that the fade left over: 10 *
    // 0.25 = 2.5.
    EXPECT_NEAR(thing.x(), 2.5, 1e-9);
    EXPECT_FALSE(container.hasAnim(first));
    EXPECT_TRUE(container.hasAnim(next));
    EXPECT_EQ(left.size(), 1U);

    Alpha stranger(&thing);
    // Removing an animation that the container does not hold is ignored and calls nothing back.
    container.rmAnim(stranger);
    EXPECT_EQ(left.size(), 1U);
    container.clear();
    EXPECT_FALSE(container.animating());
    EXPECT_EQ(left.size(), 2U);
}

TEST(AnimationContainerTest, APooledAnimationComesBackWithItsKindsFieldsAndNothingElse) {
    using Pooled = PooledAnimationContainer<Thing, Alpha, Move>;
    // Declared before the container that uses it, so it is destroyed after it.
    Pooled::Pool pool;
    Pooled container(pool);
    Thing first;
    Thing second;
    Move& move = container.alloc<Move>(&first);
    move.init({1, 2}, {}, 0.5);
    move.setDelay(0.2);
    int finishes = 0;
    container.startAnim(move, {}, [&](auto&) { ++finishes; });
    container.update(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(container.animating());

    Move& again = container.alloc<Move>(&second);
    // The finished move went back to the pool, and the next alloc of its kind hands out the very
    // same object.
    EXPECT_EQ(&again, &move);
    EXPECT_EQ(again.object(), &second);
    EXPECT_EQ(again.delay(), 0);
    EXPECT_EQ(again.elapsedTime(), 0);
    // The velocity set by init survives, while object, delay and elapsed time are fresh. No second
    // init is made, so y is 2 * 0.25 = 0.5 below.
    EXPECT_EQ(again.velocity, (scene::Point{1, 2}));
    container.startAnim(again);
    container.update(0.25);
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(second.y(), 0.5, 1e-9);
    container.clear();
}

} // namespace
} // namespace zintar::display::animation
