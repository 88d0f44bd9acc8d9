/*
 * Makes audio by calculation: tones as sums of sines, noises as filtered random values, and
 * reverberation from delay lines. Both synthesise functions give shape a function of time, which
 * it calls once a sample, in order, and multiplies by the envelope. The order matters, because
 * phase, random engine and filters carry their state from one call to the next.
 */
#include "bake/audio/Synthesis.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace bake {

namespace {

constexpr double PI = std::numbers::pi;
/// Nothing is made above this, which keeps clear of aliasing and of shrillness.
constexpr double HIGHEST_HZ = 15'000;

// Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
double hertzOf(double note) {
    constexpr double A4_NOTE = 69;
    constexpr double A4_HZ = 440;
    return A4_HZ * std::exp2((note - A4_NOTE) / 12);
}

// From 60 to 72, one glide leaves 1/e of the gap: 72 - 12 * 0.368 = 67.6.
double noteAt(const Sweep& sweep, double time) {
    return sweep.to + (sweep.from - sweep.to) * std::exp(-time / sweep.glide);
}

double easeIn(double time, double duration) {
    // The comparison comes first, so that a duration of 0 gives full gain and is not divided by.
    return time >= duration ? 1 : (1 - std::cos(PI * time / duration)) / 2;
}

double gainAt(const Envelope& envelope, double time) {
    const double decayed = envelope.decay > 0 ? std::exp(-std::max(0.0, time - envelope.attack) / envelope.decay) : 1;
    // The release is counted back from the end and lies within the length: with 1 s and a release
    // of 0.01 the fall begins at 0.99 s.
    return envelope.gain * easeIn(time, envelope.attack) * decayed * easeIn(envelope.length - time, envelope.release);
}

template <typename Source>
Samples shape(const Envelope& envelope, Source valueAt) {
    std::vector<float> values(toFrames(envelope.length));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        values[i] = static_cast<float>(valueAt(time) * gainAt(envelope, time));
    }
    return Samples(1, std::move(values));
}

/// A state-variable filter in its trapezoidal form, which stays stable while it is swept.
class BandPass {
public:
    double pass(double input, double hertz, double focus) {
        // The tangent grows without bound towards half the sample rate, so hertz must stay below
        // that; the caller's limit sees to it.
        const double g = std::tan(PI * hertz / SAMPLE_RATE);
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / focus));
        _low += 2 * g * band;
        _band = 2 * band - _band;
        // At its centre the band is focus times as strong as the input; the division brings that
        // back to 1.
        return band / focus;
    }

private:
    double _band = 0;
    double _low = 0;
};

} // namespace

Samples synthesise(const Tone& tone) {
    double phase = 0;
    return shape(tone.envelope, [&](double time) {
        const double hertz =
            hertzOf(noteAt(tone.pitch, time) + tone.vibrato * std::sin(2 * PI * tone.vibratoRate * time));
        double value = 0;
        // Checked at each sample, as the pitch may move: at 4000 Hz the third harmonic sounds, and
        // the fourth, at 16,000 Hz, is left out.
        for (int n = 1; n <= std::ssize(tone.harmonics) && n * hertz < HIGHEST_HZ; ++n) {
            value += tone.harmonics[n - 1] * std::sin(n * phase);
        }
        // Summing the steps keeps the wave unbroken while the pitch moves; the sine of frequency
        // times time would not.
        phase += 2 * PI * hertz / SAMPLE_RATE;
        return value;
    });
}

Samples synthesise(const Noise& noise) {
    // The engine's output is fixed by the standard; that of the distributions is not.
    std::mt19937 random(noise.seed);
    BandPass first;
    BandPass second;
    return shape(noise.envelope, [&](double time) {
        const double hertz = std::min(hertzOf(noteAt(noise.pitch, time)), HIGHEST_HZ);
        // Brings the engine's 32 bits into the range from -1 to just below 1.
        const double white = std::ldexp(static_cast<double>(random()), -31) - 1;
        // A narrow band passes little energy; this keeps equal gains about equally loud.
        const double makeUp = std::sqrt(noise.focus * SAMPLE_RATE / (4 * hertz));
        return makeUp * second.pass(first.pass(white, hertz, noise.focus), hertz, noise.focus);
    });
}

Samples reverberation(const Samples& dry) {
    // Schroeder's design: damped combs side by side, then all-passes in a row. The delays are primes, in frames.
    constexpr std::size_t COMBS[] = {1031, 1153, 1277, 1399, 1523, 1637};
    constexpr std::size_t ALL_PASSES[] = {113, 347, 557};
    constexpr float FEEDBACK = 0.76F;
    constexpr float DAMPING = 0.35F;
    constexpr float DIFFUSION = 0.6F;
    constexpr float COMB_GAIN = 0.28F;
    constexpr double TAIL_SECONDS = 1;

    std::vector<float> input(dry.values().begin(), dry.values().end());
    // Silence at the end gives the combs time to ring out.
    input.resize(input.size() + toFrames(TAIL_SECONDS));
    std::vector<float> wet(input.size());
    for (const std::size_t delay : COMBS) {
        std::vector<float> line(delay);
        float damped = 0;
        for (std::size_t i = 0; i < input.size(); ++i) {
            // The slot still holds what was stored delay samples ago, so it must be read before it
            // is overwritten.
            float& slot = line[i % delay];
            wet[i] += COMB_GAIN * slot;
            // Averaging with the value before dulls each round of the feedback, so high
            // frequencies die away sooner.
            damped = std::lerp(slot, damped, DAMPING);
            slot = input[i] + FEEDBACK * damped;
        }
    }
    for (const std::size_t delay : ALL_PASSES) {
        std::vector<float> line(delay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % delay];
            const float fed = wet[i] + DIFFUSION * slot;
            // Feeding forward with the opposite sign evens out the strength of all frequencies, so
            // this only spreads the echoes in time.
            wet[i] = slot - DIFFUSION * fed;
            slot = fed;
        }
    }
    // The dry sound is not in here. The shortest comb delays the first echo by 1031 frames, about
    // 23 ms.
    return Samples(1, std::move(wet));
}

} // namespace bake
