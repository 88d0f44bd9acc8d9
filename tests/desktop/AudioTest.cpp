#include "desktop/media/OpenAlAudio.h"
#include "support/graphics/Samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using support::steadySound;

class AudioTest : public ::testing::Test {
protected:
    struct Level {
        float left;
        float right;
    };

    /// Lets time pass and answers what is heard at its end.
    Level listen(int milliseconds) {
        const std::vector<float> samples = audio.mix(milliseconds * OpenAlAudio::LOOPBACK_RATE / 1000);
        audio.pump();
        return {samples[samples.size() - 2], samples.back()};
    }

    OpenAlAudio audio{OpenAlAudio::Output::Loopback};
    int completions = 0;
};

TEST_F(AudioTest, VolumeAndPanShapeTheMix) {
    const auto channel = audio.play(steadySound(1000));
    const Level full = listen(100);
    EXPECT_GT(full.left, 0.2);
    EXPECT_NEAR(full.left, full.right, 1e-3);

    channel->setTransform({0.5, 0});
    EXPECT_NEAR(listen(100).left, full.left / 2, 1e-3);
    channel->setTransform({1, -1});
    const Level left = listen(100);
    EXPECT_GT(left.left, full.left);
    EXPECT_NEAR(left.right, 0, 0.02);
}

TEST_F(AudioTest, SeveralStereoTracksPlayAtOnceFromTheirOffsets) {
    std::vector<std::int16_t> samples(2 * 44100);
    for (std::size_t i = samples.size() / 2; i < samples.size(); i += 2) {
        samples[i] = 8192;
    }
    const auto loudOnTheLeftLater = std::make_shared<platform::Sound>(samples, 2, 44100);
    audio.play(loudOnTheLeftLater, 0);
    const auto second = audio.play(loudOnTheLeftLater, 450);

    const Level one = listen(100);
    EXPECT_NEAR(one.left, 0.25, 1e-3);
    EXPECT_NEAR(one.right, 0, 1e-3);
    EXPECT_NEAR(second->positionMs(), 550, 1);
    EXPECT_NEAR(listen(420).left, 0.5, 1e-3);
}

TEST_F(AudioTest, CompletesOnceAfterItsPassesAndOnlyAtANaturalEnd) {
    const auto sound = steadySound(100);
    const auto twice = audio.play(sound, 0, 2);
    const auto stopped = audio.play(sound);
    for (const auto& channel : {twice, stopped, audio.play(sound, 0, 1), audio.play(sound, 5000)}) {
        channel->setOnComplete([&] { ++completions; });
    }
    stopped->stop();
    listen(150);
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(twice->positionMs(), 50, 1);
    listen(100);
    twice->stop();
    listen(100);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(twice->positionMs(), 100);
}

TEST_F(AudioTest, AnEndlessLoopHasNoGapAndOutlivesItsHolders) {
    audio.play(steadySound(30), 0, platform::Audio::ENDLESS)->setOnComplete([&] { ++completions; });
    const float level = listen(100).left;
    ASSERT_GT(level, 0.2);
    for (const float sample : audio.mix(10000)) {
        ASSERT_NEAR(sample, level, 1e-3);
    }
    audio.stopAll();
    EXPECT_NEAR(listen(100).left, 0, 1e-3);
    EXPECT_EQ(completions, 0);
}

TEST_F(AudioTest, ABurstOfLoudSoundsNeverPassesFullScaleAndQuietOnesAreHeardAgainAfterIt) {
    const auto quiet = steadySound(100, 0.2);
    listen(1000);
    audio.play(quiet);
    const float before = listen(50).left;
    listen(100);
    // Every blast of a chain, or every gem of a drop, starts on the same tick and adds up in phase.
    const auto loud = steadySound(200, 0.9);
    for (int i = 0; i < 24; ++i) {
        audio.play(loud);
    }
    float peak = 0;
    for (const float sample : audio.mix(200 * OpenAlAudio::LOOPBACK_RATE / 1000)) {
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_LE(peak, 1);
    EXPECT_GT(peak, 0.7);

    // The limiter lets go within a second, though not to the last fraction of a decibel.
    listen(1500);
    audio.play(quiet);
    EXPECT_NEAR(listen(50).left, before, before / 5);
}

TEST_F(AudioTest, GivesNoChannelUntilOneIsFree) {
    const auto sound = steadySound(50);
    for (std::size_t i = 0; i < OpenAlAudio::MAX_CHANNELS; ++i) {
        audio.play(sound)->setOnComplete([&] { completions += audio.play(sound) != nullptr; });
    }
    EXPECT_EQ(audio.play(sound), nullptr);
    listen(100);
    EXPECT_EQ(completions, OpenAlAudio::MAX_CHANNELS);
}

TEST(AudioDeathTest, WithoutADeviceItWarnsAndStaysSilent) {
    // OpenAL reads its settings once, so this needs a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        OpenAlAudio audio(OpenAlAudio::Output::Speakers);
        audio.pump();
        std::_Exit(audio.play(steadySound(10)) == nullptr ? 0 : 1);
    };
    EXPECT_EXIT(play(), ::testing::ExitedWithCode(0), "^plimbo: no audio device[^\n]*\n$");
}

} // namespace
} // namespace desktop
