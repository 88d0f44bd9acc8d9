/*
 * Turns a score's ABC text into stereo samples by running abc2midi and then fluidsynth, which hand
 * their work on through files in the scratch folder. perform drives the steps: it writes the text,
 * converts it, checks what abc2midi printed, measures the MIDI file and has playMidi render it.
 * The length in seconds comes from the MIDI file and not from the audio, which goes on while the
 * last notes ring.
 */
#include "bake/audio/Band.h"

#include "bake/audio/Midi.h"
#include "bake/core/Process.h"
#include "bake/core/Text.h"

#include <charconv>
#include <cstring>

namespace bake {

namespace {

constexpr auto SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

/// abc2midi reports success whatever it finds, so its remarks have to be read: "Error in line-char 7-12 : ...".
void rejectRemarks(const std::string& printed, Location where) {
    constexpr std::string_view POSITION = "line-char ";
    for (const std::string& line : split(printed, '\n')) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) {
            continue;
        }
        // A remark without a position keeps 1, which blames the first line of the score.
        int number = 1;
        if (const auto at = line.find(POSITION); at != line.npos) {
            std::from_chars(line.data() + at + POSITION.size(), line.data() + line.size(), number);
        }
        where.line += number - 1;
        throw BakeError(where, line);
    }
}

Samples playMidi(const Path& midi, const Path& raw) {
    // fluidsynth would render silence and report success.
    if (!exists(Path(SOUNDFONT))) {
        throw std::runtime_error(std::string("the soundfont is missing: ") + SOUNDFONT);
    }
    std::vector<std::string> command{"fluidsynth", "-niq", "-f", "/dev/null", "-T", "raw", "-O", "float", "-F", raw};
    const std::string settings[] = {"synth.sample-rate=" + std::to_string(SAMPLE_RATE),
                                    "synth.dynamic-sample-loading=1",
                                    "synth.chorus.active=0",
                                    "synth.reverb.room-size=0.45",
                                    "synth.reverb.damp=0.4",
                                    "synth.reverb.width=0.9",
                                    "synth.reverb.level=0.7"};
    for (const std::string& setting : settings) {
        command.insert(command.end(), {"-o", setting});
    }
    command.insert(command.end(), {SOUNDFONT, midi});
    runProgram(command);
    const std::string bytes = readFile(raw);
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return Samples(2, std::move(values));
}

} // namespace

Performance perform(const Score& score, const Path& scratch) {
    const Path abc = scratch / "score.abc";
    const Path midi = scratch / "score.mid";
    writeFile(abc, score.abc);
    // The scores of a sound share one scratch folder, so the file of the score before must not
    // pass for this one's if abc2midi writes none.
    remove(midi);
    return blaming(score.location, [&] {
        rejectRemarks(runProgram({"abc2midi", abc, "-o", midi}), score.location);
        const double seconds = midiSeconds(readFile(midi));
        return Performance{playMidi(midi, scratch / "score.raw"), seconds};
    });
}

} // namespace bake
