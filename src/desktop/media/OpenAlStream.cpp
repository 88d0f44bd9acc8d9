#include "desktop/media/OpenAlStream.h"

#include <AL/al.h>

#include <algorithm>

namespace desktop {

OpenAlStream::OpenAlStream(const platform::Sound& sound, std::size_t firstFrame, int passes)
    : _reader(sound.source()->open()),
      _channelCount(sound.channelCount()),
      _sampleRate(sound.sampleRate()),
      _passesLeft(std::max(passes, 1)),
      _lead(firstFrame > 0 ? 1 : 0),
      _nextFrame(firstFrame - _lead),
      _piece(BUFFER_FRAMES * _channelCount) {
    alGenBuffers(static_cast<ALsizei>(BUFFERS), _buffers.data());
    _free.assign(_buffers.rbegin(), _buffers.rend());
    if (_nextFrame > 0) {
        _reader->seek(_nextFrame);
    }
}

OpenAlStream::~OpenAlStream() {
    alDeleteBuffers(static_cast<ALsizei>(BUFFERS), _buffers.data());
}

void OpenAlStream::feed(unsigned source) {
    // Asked before taking buffers back: a source that stops in between must not be restarted on what it has played.
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    reclaim(source);
    for (std::size_t added = 0; added < BUFFERS_A_FEED && !_free.empty() && fill(_free.back()); ++added) {
        alSourceQueueBuffers(source, 1, &_free.back());
        _free.pop_back();
    }
    if (state == AL_STOPPED && !_queued.empty()) {
        alSourcePlay(source);
    }
}

std::size_t OpenAlStream::frameAt(std::size_t queuedOffset) const {
    for (const Queued& piece : _queued) {
        if (queuedOffset < piece.frames) {
            return piece.firstFrame + queuedOffset;
        }
        queuedOffset -= piece.frames;
    }
    return _queued.empty() ? _nextFrame : _queued.back().firstFrame + _queued.back().frames;
}

void OpenAlStream::reclaim(unsigned source) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !_queued.empty(); --processed) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        _free.push_back(buffer);
        _queued.pop_front();
    }
}

bool OpenAlStream::fill(unsigned buffer) {
    std::size_t frames = 0;
    while (_passesLeft > 0 && frames == 0) {
        frames = readPiece();
        if (frames > 0) {
            break;
        }
        // A sound that gives nothing from its start would otherwise be read again for every pass.
        _passesLeft = _nextFrame == 0 ? 0 : _passesLeft - 1;
        _nextFrame = 0;
        _reader->seek(0);
    }
    if (frames == 0) {
        return false;
    }
    alBufferData(buffer, _channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _piece.data(),
                 static_cast<ALsizei>(frames * _channelCount * sizeof(std::int16_t)), _sampleRate);
    _queued.push_back({buffer, _nextFrame, frames});
    _nextFrame += frames;
    return true;
}

std::size_t OpenAlStream::readPiece() {
    // A reader may give less than was asked for well before the end; a short buffer would shorten the time queued.
    std::size_t frames = 0;
    while (frames < BUFFER_FRAMES) {
        const std::size_t got = _reader->read(std::span(_piece).subspan(frames * _channelCount));
        if (got == 0) {
            break;
        }
        frames += got;
    }
    return frames;
}

} // namespace desktop
