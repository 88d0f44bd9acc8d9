#pragma once

#include "bake/audio/Sound.h"

#include <cmath>
#include <span>

namespace bake {

inline std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

/// Interleaved audio, in which full scale is 1.
class Samples {
public:
    explicit Samples(int channels, std::vector<float> values = {}) : _channels(channels), _values(std::move(values)) {}

    int channels() const { return static_cast<int>(_channels); }
    std::size_t frames() const { return _values.size() / _channels; }
    std::span<const float> values() const { return _values; }
    float peak() const;

    /// Adds other audio, of any number of channels, and grows to hold it.
    void mix(const Samples& other, std::size_t startFrame, double gain = 1);
    void amplify(double gain);

    /// Cuts to a length, fading out on the way there.
    void endAt(std::size_t length);
    /// Cuts to a length, and adds what was cut off to the start.
    void wrapAt(std::size_t length);

private:
    std::size_t _channels;
    std::vector<float> _values;
};

} // namespace bake
