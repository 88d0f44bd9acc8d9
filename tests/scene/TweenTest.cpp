/*
 * Checks tweens, their easing curves and the scheduler that advances them. Time moves only when a
 * test calls advance, so positions at a given moment can be worked out by hand. Callbacks append
 * letters to one log, which shows both whether they ran and in what order. The later tests let
 * callbacks reset, remove or destroy the very objects that are calling them.
 */
#include "scene/Tween.h"

#include "scene/Scheduler.h"

#include <gtest/gtest.h>

namespace scene {
namespace {

class TweenTest : public ::testing::Test {
protected:
    TweenPtr start(double time, Easing easing = ease::linear) {
        auto tween = std::make_shared<Tween>(node, time, easing);
        scheduler.add(tween);
        return tween;
    }

    // The callback keeps a pointer to the fixture, so it may only run while the test lives.
    auto note(char what) {
        return [this, what] { log += what; };
    }

    Scheduler scheduler;
    NodePtr node = std::make_shared<Node>();
    std::string log;
};

// The ends must be exact, or a finished tween would stop beside its goal. At a quarter, ease::in
// gives 0.25 cubed and ease::out gives 1 - 0.75 cubed.
TEST(Easing, CurvesRunFromZeroToOneThroughTheirKnownPoints) {
    const std::pair<Easing, double> atAQuarter[] = {
        {ease::linear, 0.25},       {ease::in, 0.015625},       {ease::out, 0.578125},        {ease::inOut, 0.0625},
        {ease::inBack, -0.0641366}, {ease::outBack, 0.8174097}, {ease::inOutBack, -0.0438488}};
    for (const auto& [curve, value] : atAQuarter) {
        EXPECT_EQ(curve(0), 0);
        EXPECT_EQ(curve(1), 1);
        EXPECT_NEAR(curve(0.25), value, 1e-6);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndReportsInOrder) {
    const TweenPtr tween = start(1);
    tween->moveTo(100, 0).setDelay(0.5).onStart(note('s')).onUpdate(note('u')).onComplete(note('c'));
    tween->addEventListener(Animation::FINISHED, note('f'));
    scheduler.advance(0.25);
    node->setX(20);
    scheduler.advance(0.75);
    // One second less the delay leaves half the tween. It starts from the 20 set during the delay,
    // so it stands at 20 + 80 / 2.
    EXPECT_EQ(node->x(), 60);

    scheduler.advance(9);
    EXPECT_EQ(node->x(), 100);
    EXPECT_EQ(log, "suufc");
    EXPECT_TRUE(tween->isComplete());
    EXPECT_EQ(tween->goal(property::X), 100);
    EXPECT_EQ(scheduler.size(), 0U);
}

TEST_F(TweenTest, ATimeOfZeroAppliesTheValueAndEndsEvenWhenEndless) {
    double value = 0;
    start(0)->animate(value, 2.6).setRounding(true).onUpdate(note('u')).onComplete(note('c'));
    // An endless tween that takes no time could repeat forever within one advance; it reports a
    // single repeat instead.
    start(0)->setRepeat(Tween::ENDLESS).onRepeat(note('r'));
    scheduler.advance(0.1);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(log, "ucr");
}

TEST_F(TweenTest, RepeatsBackwardsAlongTheSameCurveAndCarriesTimeOver) {
    start(1, ease::in)->moveTo(64, 0).setRepeat(3, true).onRepeat(note('r')).onComplete(note('c'));
    scheduler.advance(1.25);
    // A quarter into the way back is 0.75 on the curve, and 0.75 cubed times 64 is 27. Easing
    // afresh from the far end would give 63. The count of 3 covers all passes, so only two repeats
    // are reported.
    EXPECT_EQ(node->x(), 27);
    scheduler.advance(1);
    EXPECT_EQ(node->x(), 1);
    scheduler.advance(0.75);
    EXPECT_EQ(log, "rrc");
}

TEST_F(TweenTest, CanBeReusedFromItsOwnCompletion) {
    const TweenPtr again = start(1);
    again->moveTo(10, 0).onComplete([&] {
        again->reset(*node, 2).moveTo(30, 0);
        scheduler.add(again);
        log += 'c';
    });
    // The four seconds left over are not passed on to the reused tween, which stays at 10 until
    // the next advance.
    scheduler.advance(5);
    EXPECT_EQ(node->x(), 10);
    scheduler.advance(1);
    EXPECT_EQ(node->x(), 20);
    EXPECT_EQ(log, "c");
}

// Resetting node drops the fixture's ownership, so target stays valid only because the running
// tween holds the node. The second tween then finds its node gone and leaves without its callback.
TEST_F(TweenTest, KeepsItsTargetThroughCallbacksAndEndsQuietlyWithoutIt) {
    Node& target = *node;
    start(1)->fadeTo(0).onComplete([&] {
        node.reset();
        log += std::to_string(static_cast<int>(target.alpha()));
    });
    start(1)->moveTo(5, 5).onComplete(note('c'));
    scheduler.advance(1);
    EXPECT_EQ(log, "0");
    EXPECT_EQ(scheduler.size(), 0U);
}

TEST_F(TweenTest, TheSchedulerKeepsOrderWhileCallbacksAddAndRemove) {
    AnimationPtr doomed;
    const auto first = scheduler.delayCall(
        [&] {
            log += 'a';
            scheduler.remove(doomed);
            scheduler.delayCall(note('n'), 0);
        },
        1);
    doomed = scheduler.delayCall(note('x'), 1);
    scheduler.delayCall(note('b'), 1);
    // Adding it again must neither run it twice nor move it behind the others; otherwise doomed
    // would run before it could be removed.
    scheduler.add(first);

    scheduler.advance(0.5);
    EXPECT_EQ(log, "");
    scheduler.advance(0.5);
    EXPECT_EQ(log, "ab");
    // A call added during an advance waits for the next one, even with no delay.
    scheduler.advance(0);
    EXPECT_EQ(log, "abn");
}

TEST_F(TweenTest, ACallbackMayDestroyTheScheduler) {
    auto own = std::make_unique<Scheduler>();
    own->delayCall([&] { own.reset(); }, 0);
    const auto later = own->delayCall(note('x'), 0);
    // The scheduler is gone once the first callback returns, so advance may not touch its own
    // members after that, and cancel must cope without it.
    own->advance(1);
    later->cancel();
    EXPECT_EQ(log, "");
}

} // namespace
} // namespace scene
