/*
 * Does the arithmetic on interleaved samples: adding, scaling and bringing audio to an exact
 * length. mix can only lengthen the audio, so the final cut is left to endAt or wrapAt.
 */
#include "bake/audio/Samples.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace bake {

namespace {

/// The part of a sound's length over which it fades out.
constexpr std::size_t FADE_DIVISOR = 5;

} // namespace

float Samples::peak() const {
    return std::accumulate(_values.begin(), _values.end(), 0.0F,
                           [](float peak, float value) { return std::max(peak, std::abs(value)); });
}

void Samples::mix(const Samples& other, std::size_t startFrame, double gain) {
    _values.resize(std::max(frames(), startFrame + other.frames()) * _channels);
    const std::size_t lanes = std::max(_channels, other._channels);
    // Stereo into mono gives each side half the gain, so the sides are averaged; mono into stereo
    // puts the full gain on both sides.
    const auto share = static_cast<float>(gain * static_cast<double>(_channels) / static_cast<double>(lanes));
    for (std::size_t frame = 0; frame < other.frames(); ++frame) {
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            _values[(startFrame + frame) * _channels + std::min(lane, _channels - 1)] +=
                share * other._values[frame * other._channels + std::min(lane, other._channels - 1)];
        }
    }
}

void Samples::amplify(double gain) {
    for (float& value : _values) {
        value *= static_cast<float>(gain);
    }
}

void Samples::endAt(std::size_t length) {
    _values.resize(length * _channels);
    const std::size_t fade = length / FADE_DIVISOR;
    // Goes backwards from the last value. Of 100 frames the last 20 fade: the final one is
    // multiplied by 0, the one 10 before it by a half. Below 5 frames there is no fade.
    for (std::size_t i = 0; i < fade * _channels; ++i) {
        const std::size_t fromEnd = i / _channels;
        const double angle = std::numbers::pi * static_cast<double>(fromEnd) / static_cast<double>(fade);
        _values[_values.size() - 1 - i] *= static_cast<float>((1 - std::cos(angle)) / 2);
    }
}

void Samples::wrapAt(std::size_t length) {
    const std::size_t kept = length * _channels;
    for (std::size_t i = kept; i < _values.size(); ++i) {
        // The remainder lets a tail longer than the loop go round several times, so length must be
        // above 0.
        _values[i % kept] += _values[i];
    }
    _values.resize(kept);
}

} // namespace bake
