/*
 * Checks the OpenAL output by listening to its own mix, without a sound card. A loopback output
 * produces samples only when a test asks for them, so time passes exactly as far as the test
 * mixes, and pump then brings channels and completion callbacks up to date. Short steady sounds
 * make levels easy to predict, and a source that hands out its samples in small pieces stands for
 * a long streamed tune. The last test is the exception: it opens the speakers in a process of its
 * own, with no device to be found.
 */
#include "desktop/media/OpenAlAudio.h"
#include "support/graphics/Samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using support::steadySound;

/// Plays given samples as a stream, as a long tune from a file would.
class HeldSource final : public platform::SoundSource {
public:
    HeldSource(std::vector<std::int16_t> samples, int channelCount)
        : _samples(std::make_shared<const std::vector<std::int16_t>>(std::move(samples))),
          _channelCount(channelCount) {}

    // Each reader has its own position, so several channels can play the same source, while the
    // samples themselves are shared and not copied.
    std::unique_ptr<platform::SoundReader> open() const override {
        return std::make_unique<Reader>(_samples, _channelCount);
    }

private:
    class Reader final : public platform::SoundReader {
    public:
        Reader(std::shared_ptr<const std::vector<std::int16_t>> samples, int channelCount)
            : _samples(std::move(samples)), _channelCount(static_cast<std::size_t>(channelCount)) {}

        std::size_t read(std::span<std::int16_t> out) override {
            // Short pieces of odd sizes, so that buffers of every length meet.
            const std::size_t frames =
                std::min({out.size(), _samples->size() - _next, std::size_t{1001}}) / _channelCount;
            std::copy_n(_samples->begin() + static_cast<std::ptrdiff_t>(_next), frames * _channelCount, out.begin());
            _next += frames * _channelCount;
            return frames;
        }
        // The position is kept in samples, so a frame is multiplied by the channel count.
        void seek(std::size_t frame) override { _next = frame * _channelCount; }

    private:
        std::shared_ptr<const std::vector<std::int16_t>> _samples;
        std::size_t _channelCount;
        std::size_t _next = 0;
    };

    std::shared_ptr<const std::vector<std::int16_t>> _samples;
    int _channelCount;
};

// Wraps a decoded sound's samples in a streaming source of the same length and format, so that
// both forms can be compared.
std::shared_ptr<const platform::Sound> streamed(const platform::Sound& sound) {
    return std::make_shared<platform::Sound>(std::make_shared<HeldSource>(sound.samples(), sound.channelCount()),
                                             sound.frameCount(), sound.channelCount(), sound.sampleRate());
}

class AudioTest : public ::testing::Test {
protected:
    struct Level {
        float left;
        float right;
    };

    /// Lets time pass and answers what is heard at its end.
    Level listen(int milliseconds) {
        // The mix is interleaved, left then right, so its last two values are the final frame.
        // Pumping after it delivers the completions that fell due in this time.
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
    // Volume comes first and pan second, -1 being hard left. That side then gets louder than it
    // was in the centre.
    channel->setTransform({1, -1});
    const Level left = listen(100);
    EXPECT_GT(left.left, full.left);
    EXPECT_NEAR(left.right, 0, 0.02);
}

TEST_F(AudioTest, SeveralStereoTracksPlayAtOnceFromTheirOffsets) {
    std::vector<std::int16_t> samples(2 * 44100);
    // The second half starts at an even index, which is a left sample, and steps by two. The left
    // side is thus silent for 500 ms and then holds 8192 / 32768 = 0.25, while the right stays
    // silent.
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
    // At 520 ms the first channel has reached its loud half, and the second, at 970 ms, is still
    // in it: 0.25 + 0.25 = 0.5.
    EXPECT_NEAR(listen(420).left, 0.5, 1e-3);
}

TEST_F(AudioTest, CompletesOnceAfterItsPassesAndOnlyAtANaturalEnd) {
    const auto sound = steadySound(100);
    const auto twice = audio.play(sound, 0, 2);
    const auto stopped = audio.play(sound);
    // Four channels: two passes, one that gets stopped, a single pass, and one that starts beyond
    // the sound's end. That last one still gets its callback in time, because completions wait for
    // pump.
    for (const auto& channel : {twice, stopped, audio.play(sound, 0, 1), audio.play(sound, 5000)}) {
        channel->setOnComplete([&] { ++completions; });
    }
    stopped->stop();
    listen(150);
    // After 150 ms the single pass and the one beyond the end are done; the stopped one never
    // reports. The double one is 50 ms into its second pass.
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(twice->positionMs(), 50, 1);
    listen(100);
    // Stopping a channel that has already ended must not complete it a second time, and its
    // position stays at the end.
    twice->stop();
    listen(100);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(twice->positionMs(), 100);
}

TEST_F(AudioTest, AnEndlessLoopHasNoGapAndOutlivesItsHolders) {
    // The returned channel is not kept, so the audio itself has to hold on to a playing sound.
    audio.play(steadySound(30), 0, platform::Audio::ENDLESS)->setOnComplete([&] { ++completions; });
    const float level = listen(100).left;
    ASSERT_GT(level, 0.2);
    // This stretch spans several passes of the 30 ms sound, so a gap at a seam would show as a
    // dip.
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
    // Full scale is the ceiling, yet the burst must still be loud: a mix that was simply muted
    // would fail the lower bound.
    EXPECT_LE(peak, 1);
    EXPECT_GT(peak, 0.7);

    // The limiter lets go within a second, though not to the last fraction of a decibel.
    listen(1500);
    audio.play(quiet);
    EXPECT_NEAR(listen(50).left, before, before / 5);
}

TEST_F(AudioTest, AStreamedSoundSoundsAndEndsAsItsDecodedForm) {
    // A rising stereo ramp of 0.3 s, so that a piece out of place or a gap between passes changes the mix.
    std::vector<std::int16_t> ramp(2 * 13230);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        // There are 26460 samples, so the highest value, 26459, still fits in 16 bits. The right
        // side falls at half the slope, which tells the two sides apart.
        ramp[i] = static_cast<std::int16_t>(i % 2 == 0 ? i : -static_cast<int>(i) / 2);
    }
    const auto decoded = std::make_shared<const platform::Sound>(ramp, 2, 44100);
    const auto stream = streamed(*decoded);
    struct Case {
        double offsetMs;
        int loops;
    };
    for (const Case test : {Case{0, 1}, Case{120, 3}, Case{290, 2}, Case{0, platform::Audio::ENDLESS}}) {
        SCOPED_TRACE(testing::Message() << test.offsetMs << " ms, " << test.loops << " passes");
        std::vector<std::vector<float>> mixes;
        std::vector<double> positions;
        for (const auto& sound : {decoded, stream}) {
            const auto channel = audio.play(sound, test.offsetMs, test.loops);
            channel->setOnComplete([&] { ++completions; });
            // The first mix ends while the endless case is still playing. The 3 s that follow
            // outlast the finite cases, as three passes take at most 0.9 s.
            mixes.push_back(audio.mix(20000));
            positions.push_back(channel->positionMs());
            // Far more than the stream keeps queued, at once.
            const std::vector<float> rest = audio.mix(3 * 44100);
            mixes.back().insert(mixes.back().end(), rest.begin(), rest.end());
            audio.pump();
            positions.push_back(channel->positionMs());
            channel->stop();
            // The output runs a millisecond behind, through the limiter's look-ahead: let the endless pass drain.
            audio.mix(441);
        }
        ASSERT_EQ(mixes[0].size(), mixes[1].size());
        for (std::size_t i = 0; i < mixes[0].size(); ++i) {
            ASSERT_NEAR(mixes[0][i], mixes[1][i], 1e-6) << "at sample " << i;
        }
        // The decoded sound fills places 0 and 1 and the stream 2 and 3, so each position is
        // compared with the one taken at the same moment.
        EXPECT_NEAR(positions[0], positions[2], 0.01);
        EXPECT_NEAR(positions[1], positions[3], 0.01);
    }
    // Three finite cases in two forms give 6; the endless one is stopped and does not complete.
    EXPECT_EQ(completions, 6);
}

TEST_F(AudioTest, GivesNoChannelUntilOneIsFree) {
    const auto sound = steadySound(50);
    for (std::size_t i = 0; i < OpenAlAudio::MAX_CHANNELS; ++i) {
        // Each callback plays again at once and counts only if it got a channel, so an ended
        // channel must already be free when its completion is called. The new sounds have no
        // callback, so the count stops there.
        audio.play(sound)->setOnComplete([&] { completions += audio.play(sound) != nullptr; });
    }
    EXPECT_EQ(audio.play(sound), nullptr);
    listen(100);
    EXPECT_EQ(completions, OpenAlAudio::MAX_CHANNELS);
}

TEST(AudioDeathTest, WithoutADeviceItWarnsAndStaysSilent) {
    // OpenAL reads its settings once, so this needs a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The variable is set before the audio opens, in the child process only. The child leaves by
    // _Exit with 0 if play gave no channel, and the pattern allows exactly one line of warning.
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
