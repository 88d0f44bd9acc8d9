/*
 * Drives a cannon, its rails and its warning bulbs frame by frame and compares times, places and
 * states with values worked out from the shift speed. Direct update calls step the cannon's drive,
 * recoil and rolling rails, while driver.run lets time pass for the closing of the rails and the
 * fading of the panel. The later tests use rails and a small cannon on their own, mostly at the
 * limits of width or time where behaviour changes.
 */
#include "controls/game/Cannon.h"

#include "app/Config.h"
#include "controls/game/CannonMini.h"
#include "controls/game/RaceParts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using controls::Cannon;
using controls::CautionRail;

// The expected places assume a stage 800 wide, so a centred board of 320 runs from x 240 to 560.
constexpr double SIM_WIDTH = 320;
constexpr double CANNON_POS = 480;
constexpr double FRAME = 1.0 / 60;

struct CannonTest : support::RaceParts {
    CannonTest() {
        // Only records the nodes it is given, which lets a test check which containers the cannon
        // hands over and in what order.
        auto shake = [this](const scene::NodePtr& node) { shaken.push_back(node); };
        cannon = std::make_shared<Cannon>(shake, SIM_WIDTH, ROW_HEIGHT, CANNON_POS, front, back, rails);
        load(*cannon);
    }

    /// Seconds of frames until the state becomes another.
    double secondsInState(bool updateRails = true) {
        // Steps until the state differs from the one at the call, whatever the new state is, so
        // callers check that themselves. The cap of 30 seconds ends the loop for a state that
        // never changes, such as a cannon already at rest.
        const int state = cannon->cannonAnimation();
        double time = 0;
        while (cannon->cannonAnimation() == state && time < 30) {
            cannon->update(FRAME, updateRails);
            time += FRAME;
        }
        return time;
    }

    /// Driven in, with the gears still.
    void settleAtRest() {
        cannon->animateIn();
        secondsInState();
        // One more frame, without any travel, leaves the gears still and the gear loop silent.
        cannon->update(FRAME, true);
    }

    // Default initialisers run before the constructor's body, so the containers exist when the
    // cannon is built into them. The tests keep them to count children and measure bounds.
    std::shared_ptr<scene::Container> front = std::make_shared<scene::Container>();
    std::shared_ptr<scene::Container> back = std::make_shared<scene::Container>();
    std::shared_ptr<scene::Container> rails = std::make_shared<scene::Container>();
    std::vector<scene::NodePtr> shaken;
    std::shared_ptr<Cannon> cannon;
};

TEST_F(CannonTest, BuildsIntoItsThreeContainersAndWaitsOutOfSight) {
    EXPECT_EQ(shaken, (std::vector<scene::NodePtr>{rails, front, back}));
    EXPECT_EQ(rails->childCount(), 3U);
    EXPECT_EQ(back->childCount(), 6U);
    EXPECT_EQ(front->childCount(), 5U);
    EXPECT_EQ(cannon->cannonAnimation(), Cannon::ANIMATE_STOP);
    EXPECT_EQ(front->y(), 400);
    EXPECT_EQ(back->y(), 400);
    EXPECT_EQ(cannon->cannonPlatformY(), CANNON_POS + 41);
    EXPECT_EQ(cannon->shiftSpeed(), SHIFT_SPEED);
    EXPECT_EQ(cannon->panel()->alpha(), 0);
    // Each rail waits just off its own edge of the stage.
    EXPECT_NEAR(cannon->railLeft()->getBounds(rails.get()).right(), 0, 1e-9);
    const double railWidth = cannon->railLeft()->width();
    EXPECT_EQ(cannon->railRight()->scaleX(), -1);
    // A scale of -1 makes the rail extend to the left of its x, so x less the width is its left
    // edge: 800, the right edge of the stage.
    EXPECT_NEAR(cannon->railRight()->x() - railWidth, 800, 1e-9);
    const double barWidth = cannon->warningLeft()->width();
    // Each bar overlaps the board by 2 points: the left one ends at 242 and the right one begins
    // at 558.
    EXPECT_NEAR(cannon->warningLeft()->x() + barWidth, (800 - SIM_WIDTH) / 2 + 2, 1e-9);
    EXPECT_NEAR(cannon->warningRight()->x() - barWidth, (800 + SIM_WIDTH) / 2 - 2, 1e-9);
}

TEST_F(CannonTest, DrivesInRecoilsAndDrivesOutAtItsMultiplesOfTheShiftSpeed) {
    cannon->animateIn();
    // The drive in covers 400 points at one and a half times the shift speed. Whole frames cannot
    // hit the exact moment, hence the margin of two.
    EXPECT_NEAR(secondsInState(), 400 / (1.5 * SHIFT_SPEED), 2 * FRAME);
    EXPECT_EQ(cannon->cannonAnimation(), Cannon::ANIMATE_NORMAL);
    EXPECT_EQ(cannon->offset(), 0);

    cannon->fire();
    EXPECT_EQ(cannon->cannonAnimation(), Cannon::ANIMATE_FIRE);
    // The kick is applied at once by the shot; the updates that follow only bring the cannon back.
    EXPECT_EQ(cannon->offset(), 5);
    EXPECT_NEAR(secondsInState(), 5 / (0.2 * SHIFT_SPEED), 2 * FRAME);

    cannon->setCannonAnimation(Cannon::ANIMATE_OUT);
    // The way out is 350 points, shorter than the 400 of the first drive in, and the cannon then
    // waits at 350.
    EXPECT_NEAR(secondsInState(), 350 / (3 * SHIFT_SPEED), 2 * FRAME);
    EXPECT_EQ(cannon->cannonAnimation(), Cannon::ANIMATE_STOP);
    EXPECT_EQ(cannon->offset(), 350);
}

TEST_F(CannonTest, OnlyACannonAtRestKicksBackAndTheFireStateCannotBeSet) {
    for (const int state : {Cannon::ANIMATE_IN, Cannon::ANIMATE_OUT, Cannon::ANIMATE_STOP}) {
        cannon->setCannonAnimation(state);
        const double before = cannon->offset();
        // Counted anew for each state, so sounds left over from an earlier pass do not matter. One
        // frame runs after the shot before the second count.
        const std::size_t sounds = driver.soundsPlaying();
        cannon->fire();
        driver.frame();
        EXPECT_EQ(driver.soundsPlaying(), sounds + 1) << "the shot sounds all the same";
        EXPECT_EQ(cannon->cannonAnimation(), state);
        EXPECT_EQ(cannon->offset(), before);
        driver.run(2);
    }
    // Neither value is accepted, so the last state set in the loop still stands.
    cannon->setCannonAnimation(Cannon::ANIMATE_FIRE);
    cannon->setCannonAnimation(7);
    EXPECT_EQ(cannon->cannonAnimation(), Cannon::ANIMATE_STOP);
}

TEST_F(CannonTest, AShiftDuringTheDriveInRollsTheRailsOnceTheCannonIsAtRest) {
    cannon->animateIn();
    // The distance is remembered during the drive in, but the rails stay at 0 until the cannon has
    // arrived. The rolling time is therefore measured only after that state ends.
    cannon->move(40);
    cannon->update(FRAME, true);
    EXPECT_EQ(cannon->railLeft()->current(), 0);
    secondsInState();
    double rolling = 0;
    while (cannon->railLeft()->current() != 40 && rolling < 5) {
        cannon->update(FRAME, true);
        rolling += FRAME;
    }
    EXPECT_NEAR(rolling, 40 / SHIFT_SPEED, 2 * FRAME);
    EXPECT_EQ(cannon->railRight()->current(), 40);
    // A paused screen keeps its rails still.
    cannon->move(40);
    // Another 40 is waiting here, so a rail that ignored the false flag would leave its place.
    cannon->update(FRAME, false);
    EXPECT_EQ(cannon->railLeft()->current(), 40);
}

TEST_F(CannonTest, TheGearLoopRunsWhileGearsTurnAndAPauseCutsItWithoutTheEndSound) {
    settleAtRest();
    EXPECT_FALSE(cannon->isGearSoundPlaying());
    cannon->move(80);
    cannon->update(FRAME, true);
    EXPECT_TRUE(cannon->isGearSoundPlaying());
    const double turned = cannon->gearLeft()->getRotation();
    cannon->update(FRAME, true);
    EXPECT_NE(cannon->gearLeft()->getRotation(), turned);

    // This cuts the sound but not the movement: the rails still have some of their 80 to cover, so
    // the next update starts the loop again.
    cannon->stopGearSound();
    EXPECT_FALSE(cannon->isGearSoundPlaying());
    cannon->update(FRAME, true);
    EXPECT_TRUE(cannon->isGearSoundPlaying()) << "the next frame whose gears move starts it again";

    while (cannon->railLeft()->isMoving()) {
        cannon->update(FRAME, true);
    }
    EXPECT_FALSE(cannon->isGearSoundPlaying());
    // A recoil turns the gears a little but plays no loop.
    cannon->fire();
    cannon->update(FRAME, true);
    EXPECT_FALSE(cannon->isGearSoundPlaying());

    // The recoil is played out first, so the loop expected next comes from the rails.
    secondsInState();
    cannon->move(80);
    cannon->update(FRAME, true);
    ASSERT_TRUE(cannon->isGearSoundPlaying());
    cannon->dispose();
    EXPECT_FALSE(cannon->isGearSoundPlaying());
    cannon->move(80);
    cannon->update(FRAME, true);
    EXPECT_FALSE(cannon->isGearSoundPlaying()) << "a disposed cannon stays silent";
    // A second dispose has to be accepted without error.
    cannon->dispose();
}

TEST_F(CannonTest, TheBulbsWarnOfLowBubblesAndShowRedWhileTheRailsRoll) {
    settleAtRest();
    // Yellow begins between rows 11 and 12, and -1 counts as green.
    const struct {
        int row;
        int colour;
    } cases[] = {{11, CautionRail::BULB_GREEN}, {12, CautionRail::BULB_YELLOW}, {-1, CautionRail::BULB_GREEN}};
    for (const auto& [row, colour] : cases) {
        cannon->updateWarning(row);
        EXPECT_EQ(cannon->warningLeft()->color(), colour) << row;
        EXPECT_EQ(cannon->warningRight()->color(), colour) << row;
    }
    cannon->move(40);
    // A second of updates does not bring the earlier colour back. Only the updateWarning call
    // below does, choosing green for row 3.
    for (int frame = 0; frame < 60; ++frame) {
        cannon->update(FRAME, true);
    }
    EXPECT_EQ(cannon->warningLeft()->color(), CautionRail::BULB_RED) << "until the next synchronised tick";
    cannon->updateWarning(3);
    EXPECT_EQ(cannon->warningLeft()->color(), CautionRail::BULB_GREEN);
}

TEST_F(CannonTest, TheRailsCloseOnTheBoardAndTheMuzzleAndSmallGearsTurnWithTheAngle) {
    cannon->animateIn();
    // The extra tenth of a second makes sure that the movement has ended before the final places
    // are measured.
    driver.run(RAIL_IN_OUT + 0.1);
    EXPECT_NEAR(cannon->railLeft()->getBounds(rails.get()).right(), (800 - SIM_WIDTH) / 2, 1e-6);
    EXPECT_NEAR(cannon->railRight()->x() - cannon->railLeft()->width(), (800 + SIM_WIDTH) / 2, 1e-6);
    EXPECT_NEAR(cannon->panel()->alpha(), 1, 1e-9);
    // With a board of 320, the panel starts at 236 and is 336 wide.
    EXPECT_NEAR(cannon->panel()->x(), (800 - SIM_WIDTH - 8) / 2, 1e-6);
    EXPECT_NEAR(cannon->panel()->width(), SIM_WIDTH + 16, 1e-6);

    cannon->animateOut();
    driver.run(RAIL_IN_OUT + 0.1);
    EXPECT_NEAR(cannon->panel()->alpha(), 0, 1e-9);
    EXPECT_NEAR(cannon->railLeft()->getBounds(rails.get()).right(), 0, 1e-6);

    cannon->setAngle(0.25);
    EXPECT_EQ(cannon->angle(), 0.25);
}

struct RailTest : support::RaceParts {
    std::shared_ptr<controls::HeightRail> heightRail(double stageWidth) {
        auto rail = std::make_shared<controls::HeightRail>(*boardPage(), SHIFT_SPEED, stageWidth);
        rail->setRowHeight(ROW_HEIGHT);
        return rail;
    }
};

TEST_F(RailTest, ARailLandsExactlyOnItsTargetAndReportsMovingForThatFrameOnly) {
    controls::Rail rail(boardPage()["rail"], SHIFT_SPEED);
    // A distance of 1 is less than one frame's travel, so the rail must stop at 1 and not run past
    // it.
    rail.move(1);
    rail.update(FRAME);
    EXPECT_EQ(rail.current(), 1);
    EXPECT_TRUE(rail.isMoving());
    rail.update(FRAME);
    EXPECT_FALSE(rail.isMoving());
    rail.move(-3);
    // An update of no length covers nothing, and so reports no movement although the rail still
    // has a distance to go.
    rail.update(0);
    EXPECT_FALSE(rail.isMoving());
    // The drawn position wraps within one period, from -period to 0, whichever way the rail has
    // rolled.
    EXPECT_GE(rail.position(), -rail.period());
    EXPECT_LE(rail.position(), 0);
}

TEST_F(RailTest, FlagsNumberTheHeightAndShowOnlyOnWideStages) {
    // The limit is exclusive: 421 shows flags and 420 does not.
    const auto rail = heightRail(421);
    EXPECT_TRUE(rail->showsFlags());
    EXPECT_FALSE(heightRail(420)->showsFlags());

    rail->reset(0);
    std::vector<std::string> shown;
    for (int i = 0; i < controls::HeightRail::FLAG_COUNT; ++i) {
        // A hidden flag is noted as a dash, so its text plays no part. Flags go down in fives from
        // 15, which puts the fourth at 0, where it is hidden.
        shown.push_back(rail->flag(i).visible() ? rail->flag(i).text() : "-");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"15", "10", "5", "-", "-", "-"}));

    // Rolling two marker gaps adds ten rows to every flag.
    rail->move(2 * 5 * ROW_HEIGHT);
    for (int frame = 0; frame < 600; ++frame) {
        rail->update(FRAME);
    }
    // Each marker gap is one wrap. After two, the flags read 25, 20, 15, 10 and 5, and the sixth,
    // at 0, is the only one hidden.
    EXPECT_EQ(rail->wrapCount(), 2);
    EXPECT_EQ(rail->flag(0).text(), "25");
    EXPECT_TRUE(rail->flag(4).visible());
    EXPECT_FALSE(rail->flag(5).visible());
}

TEST_F(RailTest, BulbsNeedAStageAtLeast374Wide) {
    EXPECT_FALSE(CautionRail(*boardPage(), 373).hasBulbs());
    CautionRail narrow(*boardPage(), 373);
    // Without bulbs, a colour is ignored and the rail goes on reporting green.
    narrow.setColor(CautionRail::BULB_RED);
    EXPECT_EQ(narrow.color(), CautionRail::BULB_GREEN);

    CautionRail wide(*boardPage(), 374);
    ASSERT_TRUE(wide.hasBulbs());
    wide.setColor(CautionRail::BULB_YELLOW);
    EXPECT_EQ(wide.litBulb()->y(), 45);
    EXPECT_EQ(wide.litBulb()->texture(), boardPage()["bulb_yellow"]);
    EXPECT_EQ(wide.width(), boardPage()["cannon_warning_bar"]->width());
}

TEST_F(RailTest, ASmallCannonIgnoresEverythingUntilItsTexture) {
    auto front = std::make_shared<scene::Container>();
    auto middle = std::make_shared<scene::Container>();
    auto back = std::make_shared<scene::Container>();
    auto mini = std::make_shared<controls::CannonMini>(190, 250, front, middle, back);
    // None of these calls may fail or build anything: the back container stays empty and there is
    // no rail to return.
    mini->move(20);
    mini->update(1);
    mini->setAngle(1);
    mini->reset();
    EXPECT_FALSE(mini->ready());
    EXPECT_EQ(back->childCount(), 0U);
    EXPECT_EQ(mini->railLeft(), nullptr);
}

} // namespace
