/*
 * Plays one sound on one OpenAL source, which the constructor sets up and starts. A decoded sound
 * has its buffer queued once per pass, while a streamed one is kept supplied by an OpenAlStream
 * through feed(). A nonzero _source marks the channel as playing; release() clears it along with
 * the stream and the sound, so later calls check playing() first. Once the sound runs out, poll()
 * ends the channel and reports it.
 */
#include "desktop/media/OpenAlChannel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

/// Passes are queued so that they join without a gap. More than these count as endless.
constexpr int MAX_QUEUED_PASSES = 1000;

double limited(double value, double low, double high) {
    // std::clamp would let NaN through; 0 lies within each range asked for here.
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

} // namespace

OpenAlChannel::OpenAlChannel(std::shared_ptr<const platform::Sound> sound, unsigned buffer, double offsetMs, int loops,
                             platform::SoundTransform transform)
    : _sound(std::move(sound)) {
    alGenSources(1, &_source);
    const double lastFrame = static_cast<double>(_sound->frameCount()) - 1;
    const auto firstFrame =
        static_cast<std::size_t>(limited(offsetMs * _sound->sampleRate() / 1000, 0, std::max(lastFrame, 0.0)));
    if (_sound->source()) {
        _stream = std::make_unique<OpenAlStream>(*_sound, firstFrame, loops);
        _stream->feed(_source);
        alSourcei(_source, AL_SAMPLE_OFFSET, static_cast<ALint>(_stream->lead()));
    } else {
        const bool endless = loops > MAX_QUEUED_PASSES;
        const std::vector<ALuint> passes(endless ? 1 : std::max(loops, 1), buffer);
        alSourceQueueBuffers(_source, static_cast<ALsizei>(passes.size()), passes.data());
        alSourcei(_source, AL_LOOPING, endless ? AL_TRUE : AL_FALSE);
        alSourcei(_source, AL_SAMPLE_OFFSET, static_cast<ALint>(firstFrame));
    }
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_source, AL_ROLLOFF_FACTOR, 0);
    // Stereo music goes to the speakers as it was mixed, not by way of two virtual ones.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, _sound->channelCount() == 2 ? AL_TRUE : AL_FALSE);
    setTransform(transform);
    alSourcePlay(_source);
}

double OpenAlChannel::positionMs() const {
    if (!playing()) {
        return _endPositionMs;
    }
    ALint frame = 0;
    // Read before the state: a stopped source gives offset 0, so one that stops in between is
    // still caught by ranOut().
    alGetSourcei(_source, AL_SAMPLE_OFFSET, &frame);
    if (ranOut()) {
        return _sound->lengthMs();
    }
    // The offset counts through the whole queue: in a sound of 1000 frames, 2300 is frame 300 of
    // the third pass.
    const std::size_t played = _stream ? _stream->frameAt(frame) : frame % _sound->frameCount();
    return 1000.0 * static_cast<double>(played) / _sound->sampleRate();
}

void OpenAlChannel::setTransform(platform::SoundTransform transform) {
    _transform = transform;
    if (!playing()) {
        return;
    }
    const auto pan = static_cast<float>(limited(transform.pan, -1, 1));
    alSourcef(_source, AL_GAIN, static_cast<float>(limited(transform.volume, 0, 1)));
    // Keeps the source at distance 1 in front of the listener: pan 0.6 gives z -0.8.
    alSource3f(_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

void OpenAlChannel::stop() {
    _endPositionMs = positionMs();
    release();
    _onComplete = nullptr;
}

void OpenAlChannel::feed() {
    if (playing() && _stream) {
        _stream->feed(_source);
    }
}

void OpenAlChannel::poll() {
    feed();
    if (!playing() || !ranOut()) {
        return;
    }
    // Taken out first, since stop() drops the callback.
    const auto onComplete = std::move(_onComplete);
    stop();
    if (onComplete) {
        onComplete();
    }
}

bool OpenAlChannel::ranOut() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // A streamed source also stops when its queue runs dry, which is no end while passes remain.
    return state == AL_STOPPED && (!_stream || _stream->exhausted());
}

void OpenAlChannel::release() {
    if (playing()) {
        // The source goes before the stream, whose destructor deletes buffers that OpenAL will not
        // free while they are queued.
        alDeleteSources(1, &_source);
        _source = 0;
        _stream = nullptr;
        _sound = nullptr;
    }
}

} // namespace desktop
