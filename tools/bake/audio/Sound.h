#pragma once

#include "bake/core/BakeError.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

inline constexpr int SAMPLE_RATE = 44'100;

/// When a layer of an effect sounds and how its loudness moves. Times are in seconds.
struct Envelope {
    double start = 0;
    double length = 0;
    double attack = 0;
    /// The time in which it dies away to 1/e; 0 sustains it.
    double decay = 0;
    double release = 0;
    double gain = 1;
};

/// A pitch that sets out from one MIDI note and closes in on another, by 1 - 1/e in each `glide` seconds.
struct Sweep {
    double from = 0;
    double to = 0;
    double glide = 1;
};

struct Tone {
    Envelope envelope;
    Sweep pitch;
    /// The strengths of the fundamental and its overtones.
    std::vector<double> harmonics;
    /// In semitones.
    double vibrato = 0;
    double vibratoRate = 0;
};

/// Noise through a band-pass filter.
struct Noise {
    Envelope envelope;
    Sweep pitch;
    /// The filter's Q: 1 is a hiss, 30 nearly a note.
    double focus = 1;
    unsigned seed = 0;
};

/// Music in ABC notation.
struct Score {
    /// Where the first line of the text is.
    Location location;
    std::string abc;
    /// In seconds; none means when the score before it has played its last beat.
    std::optional<double> start;
    double gain = 1;
};

/// An effect (mono) or a tune (stereo), as its source describes it.
struct Sound {
    Location location;
    int channels = 1;
    /// In seconds; a tune is as long as its scores.
    std::optional<double> length;
    /// What rings on past the end of a loop is heard at its start.
    bool loops = false;
    /// Loudness in dB of full scale: of the loudest moment, or for a loop the mean.
    double level = 0;
    /// The share of reverberation.
    double room = 0;
    std::vector<Tone> tones;
    std::vector<Noise> noises;
    std::vector<Score> scores;
    /// All of the above as text, for the cache.
    std::string recipe;
};

/// By the path of the baked file.
using Sounds = std::map<std::string, Sound>;

} // namespace bake
