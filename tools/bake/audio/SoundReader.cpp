/*
 * Turns the tags of the audio sources into Sound records, and refuses values that make no sense
 * before anything is played. SoundReader handles the top level and passes the body of an effect or
 * tune through a LayerReader, which adds tones, noises and scores to that same sound. Meanwhile
 * the recipe grows by a line for each tag and by the notes of each score. The sound is entered
 * under its path only once its body has been read.
 */
#include "bake/audio/SoundReader.h"

#include "bake/core/Files.h"
#include "bake/core/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

namespace {

constexpr double MAX_SECONDS = 600;
/// Soft enough not to click, short enough to sound struck.
constexpr double DEFAULT_ATTACK = 0.002;
constexpr double DEFAULT_RELEASE = 0.01;
constexpr double DEFAULT_GLIDE = 0.02;
constexpr double DEFAULT_VIBRATO_RATE = 6;
/// After this many decay times a layer is 60 dB down.
constexpr double AUDIBLE_DECAYS = 7;

// The fallback is checked like a written value, so a length worked out from a decay can be refused
// too: a decay of 100 s would ask for over 700 s.
double seconds(const Tag& tag, std::string_view attribute, double fallback) {
    const double time = tag.number(attribute, fallback);
    if (time < 0 || time > MAX_SECONDS) {
        throw std::runtime_error(fmt::format("{} is outside 0..{} seconds", attribute, MAX_SECONDS));
    }
    return time;
}

Envelope readEnvelope(const Tag& tag) {
    const double attack = seconds(tag, "attack", DEFAULT_ATTACK);
    const double decay = seconds(tag, "decay", 0);
    // A layer without decay is sustained, so nothing but a length could end it.
    if (decay == 0 && tag.find("length") == nullptr) {
        throw std::runtime_error("<" + tag.name + "> needs a length or a decay");
    }
    return {.start = seconds(tag, "at", 0),
            .length = seconds(tag, "length", attack + AUDIBLE_DECAYS * decay),
            .attack = attack,
            .decay = decay,
            .release = seconds(tag, "release", DEFAULT_RELEASE),
            .gain = tag.number("gain", 1)};
}

Sweep readSweep(const Tag& tag) {
    const double note = tag.get("note").number();
    // Without a "to" the pitch stays on its note. The glide is at least one sample long because
    // noteAt divides by it.
    return {note, tag.number("to", note), std::max(seconds(tag, "glide", DEFAULT_GLIDE), 1.0 / SAMPLE_RATE)};
}

Tone readTone(const Tag& tag) {
    tag.allowOnly(
        {"at", "length", "attack", "decay", "release", "gain", "note", "to", "glide", "harmonics", "vibrato", "rate"});
    Tone tone{
        readEnvelope(tag), readSweep(tag), {}, tag.number("vibrato", 0), tag.number("rate", DEFAULT_VIBRATO_RATE)};
    // "1 0.5" is a fundamental with its octave at half strength; without the attribute the tone is
    // a pure sine.
    const Value* harmonics = tag.find("harmonics");
    for (std::string& strength : words(harmonics != nullptr ? harmonics->text() : "1")) {
        tone.harmonics.push_back(Value::parse(std::move(strength)).number());
    }
    return tone;
}

Noise readNoise(const Tag& tag, std::size_t seed) {
    tag.allowOnly({"at", "length", "attack", "decay", "release", "gain", "note", "to", "glide", "focus"});
    const double focus = tag.number("focus", 1);
    if (focus <= 0) {
        throw std::runtime_error("focus must be above 0");
    }
    return {readEnvelope(tag), readSweep(tag), focus, static_cast<unsigned>(seed)};
}

/// Gives the voices of a score to other instruments: "71:56 21:71" is pairs of General MIDI programs.
std::string recast(const std::string& abc, const std::string& swaps) {
    const std::string directive = "%%MIDI program ";
    std::vector<std::string> lines = split(abc, '\n');
    // Matches are looked up in the untouched lines, so swaps do not chain: "71:56 56:71" makes two
    // voices trade places, where matching in the changed lines would give both program 71.
    const std::vector<std::string> original = lines;
    for (const std::string& swap : words(swaps)) {
        const auto programs = split(swap, ':');
        // The whole line has to match, so a directive that also names a channel is not found. A
        // swap that would change nothing is an error.
        if (programs.size() != 2 || std::ranges::count(original, directive + programs[0]) == 0) {
            throw std::runtime_error("the swap " + swap + " does not name a program of the score and another");
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (original[i] == directive + programs[0]) {
                lines[i] = directive + programs[1];
            }
        }
    }
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

// Gathers the text inside a score, which may arrive in several pieces.
class TextReader : public Reader {
public:
    void element(const Tag& tag, const Body& /*body*/) override {
        throw std::runtime_error("<" + tag.name + "> does not belong in a score");
    }
    void text(const std::string& text) override { collected += text; }

    std::string collected;
};

Score readScore(const Tag& tag, const Reader::Body& body) {
    tag.allowOnly({"file", "swap", "at", "gain"});
    Score score{.location = tag.location, .gain = tag.number("gain", 1)};
    // Without "at" the start stays unset, and mixDown lets the score follow the one before; a
    // default of 0 would play them on top of each other.
    if (tag.find("at") != nullptr) {
        score.start = seconds(tag, "at", 0);
    }
    TextReader text;
    if (const Value* file = tag.find("file")) {
        // The file is looked for beside the source that names it. The location moves to its first
        // line, so that abc2midi's remarks are blamed on the right line there. A body given as
        // well is not read.
        score.location = {Path(tag.location.file).replace_filename(file->text()), 1};
        text.collected = readFile(score.location.file);
    } else {
        body(text);
    }
    const Value* swaps = tag.find("swap");
    score.abc = recast(text.collected, swaps != nullptr ? swaps->text() : "");
    return score;
}

// Leaves out the tag's location, so moving a sound within its source does not alter its recipe.
std::string describe(const Tag& tag) {
    std::string text = tag.name;
    for (const auto& [name, value] : tag.attributes) {
        text += ' ' + name + '=' + value.text();
    }
    return text + '\n';
}

/// Reads the layers of one sound.
class LayerReader : public Reader {
public:
    explicit LayerReader(Sound& sound) : _sound(sound) {}

    void element(const Tag& tag, const Body& body) override {
        _sound.recipe += describe(tag);
        if (tag.name == "tone") {
            _sound.tones.push_back(readTone(tag));
        } else if (tag.name == "noise") {
            // Seeds count 1, 2, 3 within a sound: its noises differ from each other, yet come out
            // the same at each bake.
            _sound.noises.push_back(readNoise(tag, _sound.noises.size() + 1));
        } else if (tag.name == "score") {
            // The tag alone would not do, since the notes may come from a file whose contents
            // change while its name does not.
            _sound.recipe += _sound.scores.emplace_back(readScore(tag, body)).abc;
        } else {
            throw std::runtime_error("<" + tag.name + "> is neither a define nor a tone, a noise or a score");
        }
    }

private:
    Sound& _sound;
};

} // namespace

void SoundReader::element(const Tag& tag, const Body& body) {
    Sound sound{.location = tag.location, .recipe = describe(tag)};
    if (tag.name == "tune") {
        tag.allowOnly({"path", "level"});
        sound.channels = 2;
        // The length stays unset, so mixDown takes it from the end of the last score and wraps
        // what rings on to the start.
        sound.loops = true;
    } else if (tag.name == "effect") {
        tag.allowOnly({"path", "level", "length", "loop", "room"});
        // An effect has no default length, so the attribute itself stands in as the fallback, and
        // seconds only checks its range.
        sound.length = seconds(tag, "length", tag.get("length").number());
        sound.loops = tag.flag("loop", false);
        sound.room = tag.number("room", 0);
    } else {
        throw std::runtime_error("<" + tag.name + "> is neither a define nor an effect or a tune");
    }
    sound.level = tag.get("level").number();
    const std::string path = tag.get("path").text();
    if (!path.ends_with(".ogg") && (sound.loops || !path.ends_with(".mp3"))) {
        throw std::runtime_error(path + " must end in .ogg, or in .mp3 if it does not loop (MP3 pads its ends)");
    }
    // The reader holds a reference to the sound, so the sound may be moved into the map only after
    // the body is done.
    LayerReader layers(sound);
    body(layers);
    // A taken path keeps its first sound, whose location the error can then name.
    if (const auto [first, isNew] = _sounds.emplace(path, std::move(sound)); !isNew) {
        throw std::runtime_error(path + " is already declared at " + first->second.location.toString());
    }
}

} // namespace bake
