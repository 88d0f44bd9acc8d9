#include "bake/audio/Mixdown.h"

#include "bake/audio/Band.h"
#include "bake/audio/Synthesis.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

namespace {

/// Leaves room for the overshoot of lossy encoding.
constexpr double PEAK_LIMIT = 0.9;
constexpr double SILENCE = 1e-4;
/// The ear sums energy over about this long, so a shorter sound must be stronger to seem as loud.
constexpr double MOMENT_SECONDS = 0.1;
/// The soundfont is quiet; with this a score stands beside a tone of the same gain.
constexpr double SCORE_GAIN = 16;

/// The RMS of the loudest run of `window` values, with silence assumed around them.
double loudestRms(std::span<const float> values, std::size_t window) {
    const auto energyAt = [&](std::size_t i) { return static_cast<double>(values[i]) * values[i]; };
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        energy += energyAt(i) - (i >= window ? energyAt(i - window) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void bringToLevel(Samples& samples, const Sound& sound) {
    const double rms = loudestRms(samples.values(), sound.loops ? samples.values().size() : toFrames(MOMENT_SECONDS));
    if (rms < SILENCE) {
        throw std::runtime_error("the sound is silent");
    }
    samples.amplify(std::pow(10, sound.level / 20) / rms);
    if (const double excess = samples.peak() / PEAK_LIMIT; excess > 1) {
        throw std::runtime_error(
            fmt::format("the sound clips: its level can be {:.1f} at most", sound.level - 20 * std::log10(excess)));
    }
}

template <typename Layer>
void mixLayers(Samples& mix, const std::vector<Layer>& layers) {
    for (const Layer& layer : layers) {
        mix.mix(synthesise(layer), toFrames(layer.envelope.start));
    }
}

} // namespace

Samples mixDown(const Sound& sound, const Path& scratch) {
    Samples mix(sound.channels);
    mixLayers(mix, sound.tones);
    mixLayers(mix, sound.noises);
    double scoresEnd = 0;
    for (const Score& score : sound.scores) {
        const Performance performance = perform(score, scratch);
        const double start = score.start.value_or(scoresEnd);
        mix.mix(performance.samples, toFrames(start), SCORE_GAIN * score.gain);
        scoresEnd = start + performance.seconds;
    }
    if (sound.room > 0) {
        mix.mix(reverberation(mix), 0, sound.room);
    }
    const std::size_t length = toFrames(sound.length.value_or(scoresEnd));
    if (length == 0) {
        throw std::runtime_error("the sound has no length");
    }
    if (sound.loops) {
        mix.wrapAt(length);
    } else {
        mix.endAt(length);
    }
    bringToLevel(mix, sound);
    return mix;
}

} // namespace bake
