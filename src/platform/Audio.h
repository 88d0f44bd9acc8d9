#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace platform {

/// Reads a sound's samples in order, a piece at a time, from any frame on.
class SoundReader {
public:
    virtual ~SoundReader() = default;

    /// Fills the start of `out` with whole frames, their samples side by side, and says how many. 0 at the end.
    virtual std::size_t read(std::span<std::int16_t> out) = 0;
    virtual void seek(std::size_t frame) = 0;
};

/// Encoded audio that is decoded as it plays, so that a long tune never lies in memory whole.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    /// Each reader has a position of its own; readers may live on after the source.
    virtual std::unique_ptr<SoundReader> open() const = 0;
};

/// Audio that any number of channels may play at once: decoded, or a source decoded as it plays.
class Sound {
public:
    /// The samples of one frame lie side by side.
    Sound(std::vector<std::int16_t> samples, int channelCount, int sampleRate)
        : _samples(std::move(samples)),
          _frameCount(_samples.size() / channelCount),
          _channelCount(channelCount),
          _sampleRate(sampleRate) {}

    Sound(std::shared_ptr<const SoundSource> source, std::size_t frameCount, int channelCount, int sampleRate)
        : _source(std::move(source)), _frameCount(frameCount), _channelCount(channelCount), _sampleRate(sampleRate) {}

    /// Empty for a streamed sound.
    const std::vector<std::int16_t>& samples() const { return _samples; }
    /// None for a decoded sound.
    const std::shared_ptr<const SoundSource>& source() const { return _source; }
    int channelCount() const { return _channelCount; }
    int sampleRate() const { return _sampleRate; }
    std::size_t frameCount() const { return _frameCount; }
    double lengthMs() const { return 1000.0 * static_cast<double>(frameCount()) / _sampleRate; }

    /// A sample in -1..1. Side 0 is the left; a mono sound is the same on both. A streamed sound's are all 0 here.
    double sample(std::size_t frame, int side) const {
        const std::size_t index = frame * _channelCount + side % _channelCount;
        return index < _samples.size() ? _samples[index] / 32768.0 : 0;
    }

private:
    std::vector<std::int16_t> _samples;
    std::shared_ptr<const SoundSource> _source;
    std::size_t _frameCount;
    int _channelCount;
    int _sampleRate;
};

struct SoundTransform {
    double volume = 1;
    /// -1 is left and 1 right. Only mono sounds pan.
    double pan = 0;

    bool operator==(const SoundTransform&) const = default;
};

/// One play of a sound. It plays on whether or not anybody holds it.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual bool playing() const = 0;
    /// The position within the current pass; after the end, where it ended.
    virtual double positionMs() const = 0;
    virtual SoundTransform transform() const = 0;
    virtual void setTransform(SoundTransform transform) = 0;
    /// Harmless once the channel has ended.
    virtual void stop() = 0;
    /// Replaces what is called, between frames, when the sound reaches its end. A stopped channel calls nothing.
    virtual void setOnComplete(std::function<void()> onComplete) = 0;
};

/// The sound output.
class Audio {
public:
    static constexpr int ENDLESS = std::numeric_limits<std::int32_t>::max();

    virtual ~Audio() = default;

    /// Plays `loops` passes (0 counts as 1), the first from the offset and the others from the start. Gives no channel
    /// when none is free or there is no audio device.
    virtual std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, double offsetMs = 0, int loops = 0,
                                               SoundTransform transform = {}) = 0;
    virtual void stopAll() = 0;
};

} // namespace platform
