/*
 * Steps characters and mascots through simulated frames and checks their layout, emotions and idle
 * timing. Time passes only through explicit update calls, so long waits finish at once, and
 * seeding the host's random source makes the drawn timings repeatable. Figures take blank pictures
 * from the fixture's atlas and do nothing until setTexture hands it over.
 */
#include "controls/character/Character.h"

#include "controls/character/CastFixture.h"
#include "controls/character/Mascot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using controls::AnimatedSprite;
using controls::Character;
using controls::Mascot;

constexpr double FRAME = 1.0 / 60;

struct CharacterTest : support::CastFixture {
    /// Seconds of frames until the character next idles (its idle timer starts again), or the limit.
    static double firstIdle(Character& character, double limit = 30) {
        // An idle shows as a timer that is lower after an update than before it. The frame in
        // which it drops is counted, so a result can run up to one frame past the true moment; the
        // upper bounds in the tests allow for that. Getting the limit back means that no idle
        // came.
        for (double time = 0; time < limit; time += FRAME) {
            const double before = character.idleTimer();
            character.update(FRAME);
            if (character.idleTimer() < before) {
                return time + FRAME;
            }
        }
        return limit;
    }

    /// The layers' positions, back to front.
    static std::vector<scene::Point> layout(const Character& character) {
        std::vector<scene::Point> points;
        for (const scene::NodePtr& child : character.childNodes()) {
            points.push_back(child->position());
        }
        return points;
    }
};

TEST_F(CharacterTest, LaysItsNineLayersOutAtFullAndHalfSize) {
    auto large = std::make_shared<Character>(true);
    large->setTexture(*atlas);
    const std::vector<scene::Point> full{{-14, -50}, {0, -33},  {31, 74},   {31, 74},  {0, 0},
                                         {0, 0},     {-4, -32}, {-14, -50}, {-53, -26}};
    EXPECT_EQ(layout(*large), full);

    auto small = std::make_shared<Character>(false);
    small->setTexture(*atlas);
    // These are not all plain halves of the full layout: 31 becomes 15 and -53 becomes -27, yet
    // -33 becomes -16.5. They are therefore written out rather than computed from the list above.
    const std::vector<scene::Point> half{{-7, -25}, {0, -16.5}, {15, 37},  {15, 37},  {0, 0},
                                         {0, 0},    {-2, -16},  {-7, -25}, {-27, -13}};
    EXPECT_EQ(layout(*small), half);
    EXPECT_EQ(small->face()->currentImage(), "face_rest");
    EXPECT_EQ(small->arms()->currentImage(), "arms_rest");
}

TEST_F(CharacterTest, DoesNothingBeforeItsTexture) {
    auto character = std::make_shared<Character>(true);
    character->emote("happy3");
    // Twenty seconds is well past the time of a first idle, so a timer that ran without a texture
    // would have fired.
    character->update(20);
    EXPECT_FALSE(character->ready());
    EXPECT_EQ(character->face(), nullptr);
    EXPECT_EQ(character->childCount(), 0U);

    auto mascot = std::make_shared<Mascot>();
    mascot->vomit();
    mascot->update(20);
    EXPECT_EQ(mascot->mascot(), nullptr);
}

TEST_F(CharacterTest, AnEmotionMayLeaveTheArmsAlone) {
    auto character = std::make_shared<Character>(true);
    character->setTexture(*atlas);
    // With false, only the face plays; the empty animation name shows that the arms were never
    // started.
    character->emote("happy1", false);
    EXPECT_EQ(character->face()->currentAnimation(), "happy1");
    EXPECT_EQ(character->arms()->currentAnimation(), "");
    character->emote("angry2");
    EXPECT_EQ(character->arms()->currentAnimation(), "angry2");
}

TEST_F(CharacterTest, TheFirstIdleComesWithinTheIdleMaximumAndEightSecondsMore) {
    for (const double idleMax : {4.0, 6.0}) {
        double earliest = 100;
        double latest = 0;
        // Forty seeds sample the drawn start of the timer. With a maximum of 4, each first idle
        // must fall between 4 and 12 seconds, and the results must spread over more than 4 of
        // those seconds.
        for (int seed = 1; seed <= 40; ++seed) {
            host.random().seed(seed);
            auto character = std::make_shared<Character>(false, idleMax);
            character->setTexture(*atlas);
            const double time = firstIdle(*character);
            earliest = std::min(earliest, time);
            latest = std::max(latest, time);
        }
        EXPECT_GE(earliest, idleMax);
        EXPECT_LE(latest, idleMax + 8 + FRAME);
        EXPECT_GT(latest - earliest, 4) << "the start of the timer is drawn";
    }
}

TEST_F(CharacterTest, LaterIdlesComeOneToTwoIdleMaximaApartAndAnExtraHoldPushesThemOn) {
    auto character = std::make_shared<Character>(true);
    character->setTexture(*atlas);
    // The first idle depends on the drawn start, so it is passed over; the gaps after it are
    // measured from one timer restart to the next.
    firstIdle(*character);
    for (int idle = 0; idle < 10; ++idle) {
        const double gap = firstIdle(*character);
        EXPECT_GE(gap, 4);
        EXPECT_LE(gap, 8 + FRAME);
    }
    // The hold of 2 seconds moves the window from 4 to 8 seconds up to 6 to 10.
    character->emote("happy3", true, 2);
    const double afterHold = firstIdle(*character);
    EXPECT_GE(afterHold, 6);
    EXPECT_LE(afterHold, 10 + FRAME);
}

TEST_F(CharacterTest, ASadCharacterIdlesSadlyAndItsFaceComesBackToTheSadPose) {
    auto character = std::make_shared<Character>(true);
    character->setTexture(*atlas);
    character->setMood(Character::SAD);
    EXPECT_EQ(character->mood(), Character::SAD);
    for (int idle = 0; idle < 8; ++idle) {
        // The helper returns on the very frame in which the idle starts, so its animation is still
        // the current one.
        firstIdle(*character);
        EXPECT_TRUE(character->face()->currentAnimation().starts_with("neutralSadAlt"));
        EXPECT_TRUE(character->arms()->currentAnimation().starts_with("neutralSadAlt"));
    }
    character->emote("angry1", true, 2);
    // Updating the face and arms directly leaves the character's idle timer alone. No idle can
    // replace the resting pose during these ten seconds.
    for (int frame = 0; frame < 600; ++frame) {
        character->face()->update(FRAME);
        character->arms()->update(FRAME);
    }
    EXPECT_EQ(character->face()->currentImage(), "face_sad");
    EXPECT_EQ(character->arms()->currentImage(), "arms_rest");

    // An unknown mood is ignored and the earlier one stays.
    character->setMood("anything else");
    EXPECT_EQ(character->mood(), Character::SAD);
    character->setMood(Character::NEUTRAL);
    character->emote("angry1");
    for (int frame = 0; frame < 600; ++frame) {
        character->face()->update(FRAME);
    }
    EXPECT_EQ(character->face()->currentImage(), "face_rest");
}

TEST_F(CharacterTest, AMascotIdlesFourSecondsAfterStartingAndAfterEachReload) {
    auto mascot = std::make_shared<Mascot>();
    mascot->setTexture(*atlas);
    double time = 0;
    while (mascot->mascot()->currentAnimation().empty()) {
        mascot->update(FRAME);
        time += FRAME;
    }
    // Adding up sixtieths of a second may put the idle one frame early or late, which the margin
    // covers.
    EXPECT_NEAR(time, 4, FRAME * 1.5);
    EXPECT_EQ(mascot->mascot()->currentAnimation(), AnimatedSprite::NEUTRAL_ALT_A);

    mascot->vomit();
    EXPECT_EQ(mascot->mascot()->currentAnimation(), AnimatedSprite::NEUTRAL_ALT_B);
    EXPECT_EQ(mascot->mascot()->currentImage(), "mascot_puff");
}

TEST_F(CharacterTest, AMascotThatReloadsEveryThreeSecondsNeverIdles) {
    auto mascot = std::make_shared<Mascot>();
    mascot->setTexture(*atlas);
    for (int reload = 0; reload < 10; ++reload) {
        mascot->vomit();
        // 180 frames are 3 seconds, one short of the idle delay, so each reload has to restart the
        // wait. Without that, the idle would show in the second round.
        for (int frame = 0; frame < 180; ++frame) {
            mascot->update(FRAME);
            ASSERT_NE(mascot->mascot()->currentAnimation(), AnimatedSprite::NEUTRAL_ALT_A);
        }
    }
}

} // namespace
