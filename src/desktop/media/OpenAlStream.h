#pragma once

#include "platform/Audio.h"

#include <array>
#include <deque>

namespace desktop {

/// Keeps an OpenAL source fed with a streamed sound's next second or so, pass after pass, and knows which frame of
/// the sound the source is at.
class OpenAlStream {
public:
    static constexpr std::size_t BUFFER_FRAMES = 8192;
    static constexpr std::size_t BUFFERS = 8;
    /// A feed decodes no more than this, so that a tune's start does not hold up its frame; each frame feeds again, and
    /// the queue is full within a few.
    static constexpr std::size_t BUFFERS_A_FEED = 2;

    /// The first pass begins at that frame, the others at the start.
    OpenAlStream(const platform::Sound& sound, std::size_t firstFrame, int passes);
    /// The source must be gone, or have let go of the buffers.
    ~OpenAlStream();
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;

    /// Takes back what the source has played, queues what comes next, and plays on after running dry.
    void feed(unsigned source);
    /// Where in what is queued first the source is to begin. OpenAL fades a sound in that begins past its start, and
    /// one frame of lead keeps a stream begun from an offset sounding just as a decoded sound begun there.
    std::size_t lead() const { return _lead; }
    /// Whether every pass has been read; the source may still be playing the last of them.
    bool exhausted() const { return _passesLeft == 0; }
    /// The frame of the sound at that offset into what the source has queued.
    std::size_t frameAt(std::size_t queuedOffset) const;

private:
    struct Queued {
        unsigned buffer;
        std::size_t firstFrame;
        std::size_t frames;
    };

    void reclaim(unsigned source);
    /// Decodes the next piece into the buffer; false when the passes have run out.
    bool fill(unsigned buffer);
    /// Up to a buffer's worth of the current pass.
    std::size_t readPiece();

    std::unique_ptr<platform::SoundReader> _reader;
    int _channelCount;
    int _sampleRate;
    int _passesLeft;
    std::size_t _lead;
    std::size_t _nextFrame;
    std::array<unsigned, BUFFERS> _buffers{};
    std::vector<unsigned> _free;
    std::deque<Queued> _queued;
    std::vector<std::int16_t> _piece;
};

} // namespace desktop
