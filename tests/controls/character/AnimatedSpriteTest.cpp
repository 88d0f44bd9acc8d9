/*
 * Plays a small table of animations on a sprite and checks which image shows, for how long and
 * what follows. An emotion runs through its frames once, then the current base pose runs once and
 * rests on its last frame. Time moves only through update(), so the tests choose between fine
 * steps that measure a frame and long ones that pass it at a stroke. The last test checks the
 * configured tables for the names it lists.
 */
#include "controls/character/AnimatedSprite.h"

#include "controls/character/CastFixture.h"
#include "foundation/config/Config.h"
#include "foundation/util/Error.h"

#include <gtest/gtest.h>

namespace {

using controls::AnimatedSprite;

// Durations in 1/24 s: "neutral" rests for 2, "wave" has 3 frames of 6, 12 and 24.
constexpr const char* TABLE = R"({
    "neutral": [{"image": "arms_rest", "duration": 2}, {"image": "arms_loose", "duration": 2}],
    "wave": [{"image": "arms_wave_1", "duration": 6}, {"image": "arms_wave_2", "duration": 12},
             {"image": "arms_half", "duration": 24}],
    "sulk": [{"image": "arms_folded", "duration": 24}],
})";

// The table stands above the sprite because the sprite is built from its data.
struct AnimatedSpriteTest : support::CastFixture {
    AnimatedSpriteTest() : table(TABLE), sprite(std::make_shared<AnimatedSprite>(table.data(), *atlas)) {}

    /// Runs in steps of 1/96 s until the image changes, and answers how long that took.
    double secondsUntilChange(double limit = 10) {
        // A copy, since the sprite's own name changes while the loop runs.
        const std::string before = sprite->currentImage();
        double time = 0;
        while (sprite->currentImage() == before && time < limit) {
            sprite->update(STEP);
            time += STEP;
        }
        // The answer can overshoot by up to one step, which is why callers allow STEP either way.
        // If the image never changes, it comes back near the limit.
        return time;
    }

    // A quarter of the table's time unit, so each frame's duration is a whole number of steps.
    static constexpr double STEP = 1.0 / 96;

    zintar::config::Config table;
    std::shared_ptr<AnimatedSprite> sprite;
};

TEST_F(AnimatedSpriteTest, ShowsTheFirstRestFrameAndPlaysNothingUntilAsked) {
    EXPECT_EQ(sprite->currentImage(), "arms_rest");
    EXPECT_EQ(sprite->currentAnimation(), "");
    // Far longer than the 2/24 s of the first rest frame, which shows that its time is not
    // running.
    sprite->update(5);
    EXPECT_EQ(sprite->currentImage(), "arms_rest");
    EXPECT_EQ(sprite->image().texture(), atlas->getTexture("arms_rest"));
}

TEST_F(AnimatedSpriteTest, AnEmotionPlaysOnceThenTheBasePoseOnceAndRestsOnItsLastFrame) {
    sprite->emote("wave");
    EXPECT_EQ(sprite->currentImage(), "arms_wave_1");
    EXPECT_NEAR(secondsUntilChange(), 6.0 / 24, STEP);
    EXPECT_EQ(sprite->currentImage(), "arms_wave_2");
    EXPECT_NEAR(secondsUntilChange(), 12.0 / 24, STEP);
    // 24 units of 1/24 s make one second for the third frame.
    EXPECT_NEAR(secondsUntilChange(), 1, STEP);
    EXPECT_EQ(sprite->currentImage(), "arms_rest");
    EXPECT_EQ(sprite->currentAnimation(), "neutral");
    secondsUntilChange();
    EXPECT_EQ(sprite->currentImage(), "arms_loose");
    // The first update ends the last rest frame, and the second shows that nothing starts again.
    sprite->update(1);
    sprite->update(1);
    EXPECT_EQ(sprite->currentAnimation(), "");
    EXPECT_EQ(sprite->currentImage(), "arms_loose");
}

TEST_F(AnimatedSpriteTest, AnExtraHoldLengthensTheFirstFrameOnly) {
    sprite->emote("wave", 2);
    // The hold is in seconds and the table in units of 1/24 s: 2 + 0.25 = 2.25 s.
    EXPECT_NEAR(secondsUntilChange(), 2 + 6.0 / 24, STEP);
    EXPECT_NEAR(secondsUntilChange(), 12.0 / 24, STEP);
}

TEST_F(AnimatedSpriteTest, ALongDeltaStepsOneFrameAtMost) {
    sprite->emote("wave");
    // Thirty seconds would cover the whole table, but the time left over after a step is dropped.
    sprite->update(30);
    EXPECT_EQ(sprite->currentImage(), "arms_wave_2");
    sprite->update(30);
    EXPECT_EQ(sprite->currentImage(), "arms_half");
    sprite->update(30);
    EXPECT_EQ(sprite->currentImage(), "arms_rest");
}

TEST_F(AnimatedSpriteTest, ABasePoseChangedDuringAnEmotionFollowsIt) {
    sprite->emote("wave");
    // Changing the base pose does not break into the emotion; it only decides what comes after.
    sprite->basePose("sulk");
    // Two seconds outlast any frame in the table, so each update moves on by one: second frame,
    // third, then the new pose.
    for (int frame = 0; frame < 3; ++frame) {
        sprite->update(2);
    }
    EXPECT_EQ(sprite->currentAnimation(), "sulk");
    sprite->update(2);
    EXPECT_EQ(sprite->currentAnimation(), "");
    EXPECT_EQ(sprite->currentImage(), "arms_folded");
}

TEST_F(AnimatedSpriteTest, AnEmoteRestartsFromTheFirstFrameOfTheNewAnimation) {
    sprite->emote("wave");
    sprite->update(1);
    // The same name again still restarts, even partway through.
    sprite->emote("wave");
    EXPECT_EQ(sprite->currentFrame(), 0U);
    EXPECT_EQ(sprite->currentImage(), "arms_wave_1");
}

TEST_F(AnimatedSpriteTest, BadTablesAndUnknownNamesAreReportedByName) {
    EXPECT_THROW(sprite->emote("dance"), zintar::util::Error);
    // A table without "neutral" has no pose to rest in, so it is refused when the sprite is built.
    const zintar::config::Config noRest(R"({"wave": [{"image": "arms_rest", "duration": 1}]})");
    EXPECT_THROW(AnimatedSprite(noRest.data(), *atlas), zintar::util::Error);
    const zintar::config::Config missingFrame(R"({"neutral": [{"image": "arms_moonwalk", "duration": 1}]})");
    try {
        AnimatedSprite unused(missingFrame.data(), *atlas);
        // Reached only if the sprite was built without an error.
        FAIL();
    } catch (const zintar::util::Error& error) {
        // The message must name the frame, so that a mistake in a table can be traced to its
        // entry.
        EXPECT_NE(std::string(error.what()).find("arms_moonwalk"), std::string::npos);
    }
}

TEST_F(AnimatedSpriteTest, TheShippedTablesHaveEveryNameThatTheGamePlays) {
    using A = AnimatedSprite;
    const auto tables = app::Config::at("character_animation");
    const std::vector<std::string_view> shared{
        A::NEUTRAL,           A::NEUTRAL_ALT_A, A::NEUTRAL_ALT_B, A::NEUTRAL_SAD_ALT_A,
        A::NEUTRAL_SAD_ALT_B, A::HAPPY_1,       A::HAPPY_2,       A::HAPPY_3,
        A::ANGRY_1,           A::ANGRY_2,       A::ANGRY_3};
    // The two layers play the same emotions, so each of them needs every shared name.
    for (const char* layer : {"face", "arms"}) {
        for (std::string_view name : shared) {
            EXPECT_TRUE(tables[layer].has(std::string(name))) << layer << " " << name;
        }
    }
    // Only the face is required to have this one.
    EXPECT_TRUE(tables["face"].has("neutralSad"));
    // The mascot's table needs just the three neutral poses.
    for (std::string_view name : {A::NEUTRAL, A::NEUTRAL_ALT_A, A::NEUTRAL_ALT_B}) {
        EXPECT_TRUE(tables["mascot"].has(std::string(name))) << name;
    }
}

} // namespace
