/*
 * Plays whole games and checks that the view agrees with the simulation and never influences it.
 * The first test walks a board through start, shot, pop, drop and rest on several layouts, taking
 * a picture at each stage. The second plays the same stretch at three frame rates and compares the
 * outcomes. Both settle the board before the strict comparison, since a bubble in mid-animation
 * may rightly differ from its cell.
 */
#include "controls/sim/Bubble.h"
#include "controls/sim/SimControl.h"
#include "support/board/BoardBench.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using controls::sim::Bubble;
using support::BoardBench;
using support::Device;
using support::GameDriver;

/// At rest every bubble of the board is drawn once, in its cell, at full size and opacity.
void expectDrawnAsSimulated(BoardBench& bench) {
    simulation::Sim& sim = bench.sim();
    controls::sim::SimControl& view = bench.view();
    simulation::SimVector slide;
    // The layer that carries the grid must be back at zero, or bubbles with the right coordinates
    // would still appear in the wrong place.
    view.getShiftLayerPos(slide);
    EXPECT_EQ(slide.x, 0);
    EXPECT_EQ(slide.y, 0);

    int visible = 0;
    for (const simulation::Bubble* simBubble : sim.bubbles()) {
        SCOPED_TRACE(testing::Message() << "bubble " << simBubble->id << " " << simBubble->stateName());
        const Bubble* drawn = view.findBubble(simBubble->id);
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_NE(drawn, nullptr);
        EXPECT_FALSE(drawn->deleted);
        EXPECT_TRUE(drawn->visible);
        EXPECT_EQ(drawn->type, simBubble->type);
        // Bubbles outside the grid are checked for presence and type, but not for position or
        // size.
        if (simBubble->inPlay) {
            EXPECT_NEAR(drawn->x(), simBubble->pos.x, 1e-9);
            EXPECT_NEAR(drawn->y(), simBubble->pos.y, 1e-9);
            EXPECT_EQ(drawn->scaleX(), 1);
            EXPECT_EQ(drawn->scaleY(), 1);
            EXPECT_EQ(drawn->directionalScaleAmount(), 1);
            EXPECT_EQ(drawn->alpha(), 1);
        }
        ++visible;
    }
    // Catches leftovers: a popped bubble that was never removed would make the view's list longer
    // than the simulation's.
    EXPECT_EQ(static_cast<int>(view.renderBubbles().size()), visible);
}

TEST(BoardView, DrawsTheGridAsSimulatedOnceAGameComesToRest) {
    const struct {
        Device device;
        bool small;
        const char* name;
    } cases[] = {{Device::Desktop, false, "board"}, {Device::Phone, false, "board"}, {Device::Desktop, true, "rival"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device << (c.small ? ", a rival's board" : ""));
        GameDriver driver({.device = c.device});
        BoardBench bench(driver, c.small ? BoardBench::smallOptions() : BoardBench::largeOptions(), c.small ? 0.5 : 1);
        const auto snap = [&](const char* moment) { driver.snap(std::string(c.name) + "-" + moment); };
        bench.setShooting(false);
        bench.play(0.5);
        expectDrawnAsSimulated(bench);
        bench.setShooting(true);
        snap("start");

        // A shot on its way, then its pops and drops.
        ASSERT_TRUE(bench.playUntil([&] { return bench.sim().firingBubble() != nullptr; }, 5));
        bench.play(0.15);
        snap("shot");
        const auto anyPopped = [&] {
            for (const Bubble* bubble : bench.view().renderBubbles()) {
                // A scale above 1 picks the moment when a popped bubble has swollen, so the
                // picture shows the pop itself.
                if (bubble->popped && bubble->scaleX() > 1) {
                    return true;
                }
            }
            return false;
        };
        ASSERT_TRUE(bench.playUntil(anyPopped, 20));
        snap("pop");
        const auto anyFalling = [&] {
            for (const Bubble* bubble : bench.view().renderBubbles()) {
                if (bubble->dropped && bubble->animating()) {
                    return true;
                }
            }
            return false;
        };
        // A missing drop costs only the picture at this point. The event count further down still
        // requires that one happened during the game.
        if (bench.playUntil(anyFalling, 40)) {
            bench.play(0.25);
            snap("drop");
        }
        bench.play(20);
        EXPECT_GT(bench.shotsFired(), 10);
        for (const char* kind : {"Fired", "Collision", "Popped", "Dropped", "Shifted", "Reloaded"}) {
            EXPECT_GT(bench.eventsSeen(kind), 0) << kind;
        }
        ASSERT_TRUE(bench.settle());
        expectDrawnAsSimulated(bench);
        snap("rest");
    }
}

TEST(BoardView, LeavesTheGameAsItIsAtAnyFrameRate) {
    struct Outcome {
        std::uint32_t crc;
        int score;
        int shots;
    };
    std::vector<Outcome> outcomes;
    GameDriver driver;
    for (const double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        BoardBench bench(driver);
        // Ends play at a fixed tick, so that every frame rate is compared over the same stretch of
        // simulation.
        bench.setLastTick(1800);
        // Only the frame length differs between runs: 1/30, 1/60 or 1/144 s. Ticks must come out
        // the same however frames divide the time.
        ASSERT_TRUE(bench.playUntil([&] { return bench.sim().currentTick() == 1800; }, 40, 1 / fps));
        outcomes.push_back({bench.sim().getCurrentCRC(), bench.sim().heightScore(), bench.shotsFired()});
        ASSERT_TRUE(bench.settle());
        expectDrawnAsSimulated(bench);
    }
    // The checksum covers the simulation's state; score and shots are compared as well because
    // they make a difference easier to understand.
    for (const Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.crc, outcomes.front().crc);
        EXPECT_EQ(outcome.score, outcomes.front().score);
        EXPECT_EQ(outcome.shots, outcomes.front().shots);
    }
}

} // namespace
