/*
 * Checks how LatencyFixer measures the quiet lead-in of a test sound and uses it, with the average
 * latency, to time a play. Sounds are made of two constant levels, so the moment they turn loud is
 * known. The loudness of the last mix then tells which part of a sound is being heard.
 */
#include "foundation/sound/LatencyFixer.h"

#include "support/graphics/GraphicsFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace zintar::sound {
namespace {

constexpr int RATE = 44100;

/// Mono: `quietMs` at one level, then `loudMs` at another.
std::shared_ptr<platform::Sound> twoLevels(double quietMs, double quiet, double loudMs, double loud) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(quietMs * RATE / 1000),
                                      static_cast<std::int16_t>(quiet * 32767));
    // Keeps the quiet samples and fills just the added ones with the loud level. A length of 0
    // adds none.
    samples.resize(samples.size() + static_cast<std::size_t>(loudMs * RATE / 1000),
                   static_cast<std::int16_t>(loud * 32767));
    return std::make_shared<platform::Sound>(std::move(samples), 1, RATE);
}

class LatencyFixerTest : public support::GraphicsFixture {
protected:
    std::shared_ptr<Sound> soundOf(std::shared_ptr<platform::Sound> samples) {
        auto sound = std::make_shared<Sound>();
        sound->setSamples(std::move(samples));
        return sound;
    }

    /// Of what was mixed in the last frame.
    float loudest() {
        float high = 0;
        for (const float sample : media.lastMix()) {
            high = std::max(high, std::abs(sample));
        }
        return high;
    }
};

TEST_F(LatencyFixerTest, TheStartGapIsTheLeadInOfTheTestSoundLessAMargin) {
    // The lead-in of 100 ms less a margin of 5 gives 95.
    EXPECT_EQ(LatencyFixer(0.01, 10, *twoLevels(100, 0, 100, 0.8)).startGapMs(), 95);
    // A level of 0.7 still counts as quiet, so no loud part is found in 9000 ms. The gap is capped
    // at 8000 - 5 = 7995.
    EXPECT_EQ(LatencyFixer(0.01, 10, *twoLevels(9000, 0.7, 0, 0)).startGapMs(), 7995);
    // Loud from the first sample: the gap is 0 and not -5.
    EXPECT_EQ(LatencyFixer(0.01, 10, *twoLevels(0, 0, 10, 0.9)).startGapMs(), 0);
}

TEST_F(LatencyFixerTest, ALongWaitTakesInTheGapAndAShortOneStartsBehindIt) {
    LatencyFixer fixer(0.01, 10, *twoLevels(56, 0, 100, 0.8));
    ASSERT_EQ(fixer.startGapMs(), 50);
    fixer.setAvgLatency(0.02);
    const auto sound = soundOf(twoLevels(50, 0.2, 500, 0.6));

    // The gap of 50 ms and the latency come off the wait of 500 ms, so the start falls between 420
    // and 440 ms.
    fixer.playAt(sound, 0.5);
    media.frame(420);
    EXPECT_EQ(media.soundsPlaying(), 0U);
    media.frame(20);
    EXPECT_EQ(media.soundsPlaying(), 1U);
    media.frame(16);
    // Played from its start, it is heard with its quiet lead-in first.
    const float fromStart = loudest();
    // Lets the first play, 550 ms long, run out, so it can't be mixed into the second measurement.
    media.run(1);

    // Now the gap is skipped within the sound, which is heard from behind its 50 ms at level 0.2.
    fixer.playAt(sound, 0.06);
    media.frame(30);
    EXPECT_EQ(media.soundsPlaying(), 0U);
    media.frame(20);
    media.frame(16);
    const float behind = loudest();
    // The levels 0.6 and 0.2 differ threefold, so a factor of two tells them apart.
    EXPECT_GT(behind, 2 * fromStart);
}

TEST_F(LatencyFixerTest, ItLearnsTheLatencyOfItsOwnPlaysButNeverAboveTheMost) {
    LatencyFixer fixer(0.01, 10, *twoLevels(0, 0, 10, 0.9));
    const auto sound = soundOf(twoLevels(0, 0, 300, 0.5));
    // Far above the 0.01 given to the constructor, which the average must not exceed after the
    // updates.
    fixer.setAvgLatency(0.5);
    fixer.playAt(sound, 0);
    EXPECT_EQ(media.soundsPlaying(), 1U);
    for (int frame = 0; frame < 5; ++frame) {
        media.frame();
        fixer.update(1.0 / 60);
    }
    EXPECT_LE(fixer.avgLatency(), 0.01);
    EXPECT_GE(fixer.avgLatency(), 0);
}

} // namespace
} // namespace zintar::sound
