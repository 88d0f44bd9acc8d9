/*
 * Bakes short sounds from source text in a temporary folder and judges the samples, the encoded
 * bytes or the error messages. Both helpers of the fixture read the text through a SoundReader;
 * mix() then hands one sound straight to mixDown(), while bake() turns the sounds into jobs and
 * runs them.
 */
#include "Workshop.h"
#include "bake/audio/Mixdown.h"
#include "bake/audio/SoundJobs.h"
#include "bake/audio/SoundReader.h"

namespace bake {
namespace {

using testing::IsEmpty;

/// The tune's header, after which its notes are on the seventh line of the source. A bar lasts a second.
const std::string HEADER = "X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 71\n";

// The span must not be empty, since 0 / 0 would give NaN and fail whatever comparison follows.
double rms(std::span<const float> values) {
    double energy = 0;
    for (const float value : values) {
        energy += value * value;
    }
    return std::sqrt(energy / static_cast<double>(values.size()));
}

class AudioBaking : public Workshop {
protected:
    Samples mix(const std::string& source) {
        SoundReader reader;
        EXPECT_THAT(read(reader, {source}), IsEmpty());
        return mixDown(reader.sounds().at("s.ogg"), _root);
    }

    // Reading errors end the bake before a job runs, so a test sees either those or the errors of
    // the jobs.
    std::vector<std::string> bake(const std::string& source) {
        SoundReader reader;
        const auto errors = read(reader, {source});
        return errors.empty() ? run(soundJobs(reader.sounds())).errors : errors;
    }
};

TEST_F(AudioBaking, AToneHasItsPitchPlaceAndLevel) {
    const Samples sound =
        mix("<effect path='s.ogg' length='2' level='-20'><tone at='0.5' length='1' note='69'/></effect>");
    const auto values = sound.values();
    ASSERT_EQ(values.size(), toFrames(2));
    EXPECT_EQ(rms(values.first(toFrames(0.5))), 0);
    // The tone sounds from 0.5 to 1.5 s, and the window from 0.6 to 1.1 s keeps clear of both
    // ends. Level -20 means an RMS of 10^(-20/20) = 0.1.
    EXPECT_NEAR(rms(values.subspan(toFrames(0.6), toFrames(0.5))), 0.1, 0.001);
    int cycles = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        // Counts upward zero crossings, one a cycle: note 69 is 440 Hz and sounds for one second.
        cycles += values[i - 1] <= 0 && values[i] > 0 ? 1 : 0;
    }
    EXPECT_NEAR(cycles, 440, 1);
}

TEST_F(AudioBaking, ATuneEndsOnItsLastBeatAndRingsOnIntoItsStart) {
    const std::string score = HEADER + "z2|zc|</score>";
    const Samples tune =
        mix("<tune path='s.ogg' level='-30'><score>" + score + "<score swap='71:9'>" + score + "</tune>");
    ASSERT_EQ(tune.channels(), 2);
    // Two scores of two one-second bars play one after the other, which makes 4 s.
    ASSERT_EQ(tune.frames(), toFrames(4));
    const std::size_t moment = 2 * toFrames(0.02);
    // The tune opens with a rest, so sound in its first 0.02 s can only be the last note's tail.
    // The factor 2 in the moment counts both interleaved channels.
    EXPECT_GT(rms(tune.values().first(moment)), rms(tune.values().last(moment)) / 2);
}

TEST_F(AudioBaking, IsRepeatableToTheByte) {
    const std::string source = "<for var='type' in='ogg,mp3'><effect path='s.{type}' length='1' level='-20' room='.2'>"
                               "<noise note='80' decay='.1'/><score>" +
                               HEADER + "cd|</score></effect></for>";
    const auto bakeFromCold = [&] {
        // Without this the second bake could be served from the cache and would compare a file
        // with itself.
        remove_all(_root / "cache");
        EXPECT_THAT(bake(source), IsEmpty());
        return readFile(asset("s.ogg")) + readFile(asset("s.mp3"));
    };
    EXPECT_TRUE(bakeFromCold() == bakeFromCold());
}

TEST_F(AudioBaking, FailsOnWhatWouldSoundWrong) {
    const auto tune = [](const std::string& score) {
        return "<tune path='s.ogg' level='-20'>" + score + "</score></tune>";
    };
    // In 2/4 the bar cde has three beats. The swap names 70 where the header sets 71. A sine at
    // level -2 has an RMS of 0.794 and would peak at 1.12, above full scale. The looping effect is
    // empty too, yet the single error expected is the one about .ogg.
    const Fault faults[] = {
        {tune("<score>" + HEADER + "cd|cde|cd|"), "a.xml:7", "Bar"},
        {tune("<score>" + HEADER + "cd|\nc?d|"), "a.xml:8", "Error"},
        {tune("<score>" + HEADER + "cd|[Q:1/4=90]cd|"), "a.xml:1", "one tempo"},
        {tune("<score swap='70:9'>" + HEADER + "cd|"), "a.xml:1", "70:9"},
        {"<effect path='s.mp3' length='1' level='-20'/>", "a.xml:1", "silent"},
        {"<effect path='s.mp3' length='1' level='-2'><tone note='69' length='1'/></effect>", "a.xml:1", "clips"},
        {"<effect path='s.mp3' length='1' level='-20' loop='true'/>", "a.xml:1", ".ogg"},
    };
    for (const Fault& fault : faults) {
        fault.expectIn(bake(fault.source));
    }
}

} // namespace
} // namespace bake
