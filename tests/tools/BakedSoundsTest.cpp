/*
 * Decodes the sounds that the build has already baked and checks what a player would notice:
 * clipping, clicks, late starts and music that stops too soon. The tests read from the build's
 * assets folder, so the bake must have run before them. Samples are interleaved, which is why some
 * spans are measured in frames times channels.
 */
#include "bake/audio/Samples.h"
#include "bake/core/Files.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <regex>

namespace bake {
namespace {

const Path ASSETS = Path(BUILD_FOLDER) / "assets";

Samples decode(const Path& path) {
    // libsndfile wants the format field zeroed when it opens a file for reading.
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    if (!file) {
        throw std::runtime_error("cannot decode " + path.string());
    }
    std::vector<float> values(info.frames * info.channels);
    // Trims the buffer to the number of values really read, which may be fewer than the header
    // promises.
    values.resize(sf_read_float(file.get(), values.data(), std::ssize(values)));
    return Samples(info.channels, std::move(values));
}

/// The largest difference between neighbouring frames.
float steepestStep(std::span<const float> values, std::size_t channels) {
    float steepest = 0;
    // Steps back by a whole frame to stay within one channel: in stereo, value 2 is compared with
    // 0 and 3 with 1.
    for (std::size_t i = channels; i < values.size(); ++i) {
        steepest = std::max(steepest, std::abs(values[i] - values[i - channels]));
    }
    return steepest;
}

TEST(BakedSounds, EffectsAreMonoAndEndInSilenceWithoutClipping) {
    const auto files = findFiles(ASSETS / "sounds", ".mp3");
    // An empty list would let the loop below pass without having checked anything.
    ASSERT_FALSE(files.empty());
    for (const Path& file : files) {
        const Samples sound = decode(file);
        EXPECT_EQ(sound.channels(), 1) << file << ": only mono sounds can be panned";
        EXPECT_GT(sound.peak(), 0.05) << file;
        EXPECT_LT(sound.peak(), 1) << file;
        EXPECT_NEAR(sound.values().back(), 0, 0.005) << file;
    }
}

TEST(BakedSounds, LoopsJoinWithoutAClick) {
    constexpr float INAUDIBLE_STEP = 0.005F;
    const auto files = findFiles(ASSETS, ".ogg");
    ASSERT_FALSE(files.empty());
    for (const Path& file : files) {
        const Samples sound = decode(file);
        const auto values = sound.values();
        const std::size_t channels = sound.channels();
        // The jump from end to start is measured against the steepest step in the last 5 ms,
        // because a loud or high sound moves far between frames anyway. The jump itself is taken
        // on the first channel.
        const float usual = steepestStep(values.last(toFrames(0.005) * channels), channels);
        EXPECT_LE(std::abs(values.front() - values[values.size() - channels]), usual + INAUDIBLE_STEP) << file;
        EXPECT_LT(sound.peak(), 1) << file;
    }
}

TEST(BakedSounds, TheLatencyClipIsLoudAtOnce) {
    const Samples clip = decode(ASSETS / "sounds/latency_test.mp3");
    EXPECT_GT(std::ranges::max(clip.values().first(toFrames(0.002))), 0.7);
}

TEST(BakedSounds, RaceTunesOutlastTheLongestRace) {
    const std::string levels = readFile(Path(CONFIG_FOLDER) / "levels.cfg");
    const std::regex limit(R"("time_limit": *(\d+))");
    double longest = 0;
    // The iterator points into levels, so that string has to outlive the loop.
    for (std::sregex_iterator match(levels.begin(), levels.end(), limit); match != std::sregex_iterator(); ++match) {
        longest = std::max(longest, std::stod((*match)[1]));
    }
    // Had the pattern matched nothing, longest would be 0 and any tune would pass.
    ASSERT_GT(longest, 0);
    for (const char* tune : {"race_1.ogg", "race_2.ogg", "race_3.ogg"}) {
        EXPECT_GT(decode(ASSETS / "music" / tune).frames(), toFrames(longest)) << tune;
    }
}

} // namespace
} // namespace bake
