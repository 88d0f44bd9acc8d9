#include "desktop/media/SoundCodec.h"

#include "desktop/media/DecodingPool.h"
#include "desktop/media/OpenAlStream.h"
#include "platform/Decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <mutex>
#include <utility>

namespace desktop {

namespace {

constexpr std::size_t CHUNK_SAMPLES = 16384;
/// Tunes run for minutes, and decoded whole they would take tens of megabytes and most of a second each; effects last
/// a few seconds, and are played too often and too promptly to decode each time.
constexpr int STREAMED_FROM_SECONDS = 20;

/// Bytes in memory, as libsndfile wants to see a file.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t length(void* file) { return std::ssize(of(file).bytes); }
    static sf_count_t tell(void* file) { return of(file).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* file) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(file) : length(file);
        return of(file).position = base + std::clamp(offset, -base, length(file) - base);
    }

    static sf_count_t read(void* out, sf_count_t count, void* file) {
        count = std::min(count, length(file) - tell(file));
        std::copy_n(of(file).bytes.begin() + tell(file), count, static_cast<std::uint8_t*>(out));
        of(file).position += count;
        return count;
    }
};

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

SoundFile open(MemoryFile& memory, SF_INFO& info, const std::string& name) {
    // libsndfile reports a failure to open through a global.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, MemoryFile::read, nullptr, MemoryFile::tell};
    SoundFile file(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);
    if (!file) {
        throw platform::DecodeError(name, sf_strerror(nullptr));
    }
    return file;
}

/// Lossy formats overshoot full scale, which libsndfile's own conversion would wrap into clicks.
std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(value > -1 ? std::min(value * 32768, 32767.0F) : -32768);
}

/// Reads a file held in memory, for as long as it is kept.
class FileReader final : public platform::SoundReader {
public:
    FileReader(std::shared_ptr<const std::vector<std::uint8_t>> bytes, const std::string& name)
        : _bytes(std::move(bytes)), _memory{*_bytes}, _file(open(_memory, _info, name)) {}

    std::size_t read(std::span<std::int16_t> out) override {
        const auto channels = static_cast<std::size_t>(_info.channels);
        const std::size_t wanted = std::min(out.size(), _chunk.size()) / channels;
        const auto frames =
            static_cast<std::size_t>(sf_readf_float(_file.get(), _chunk.data(), static_cast<sf_count_t>(wanted)));
        std::transform(_chunk.data(), _chunk.data() + frames * channels, out.data(), toSample);
        return frames;
    }

    void seek(std::size_t frame) override { sf_seek(_file.get(), static_cast<sf_count_t>(frame), SEEK_SET); }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> _bytes;
    MemoryFile _memory;
    SF_INFO _info{};
    SoundFile _file;
    std::vector<float> _chunk = std::vector<float>(CHUNK_SAMPLES);
};

/// Gives a sound's opening, decoded beforehand, then goes on with a reader that stands just past it. A seek leaves
/// the opening to the reader.
class OpenedReader final : public platform::SoundReader {
public:
    OpenedReader(std::vector<std::int16_t> opening, std::unique_ptr<FileReader> rest, int channelCount)
        : _opening(std::move(opening)), _rest(std::move(rest)), _channelCount(static_cast<std::size_t>(channelCount)) {}

    std::size_t read(std::span<std::int16_t> out) override {
        if (_next == _opening.size()) {
            return _rest->read(out);
        }
        const std::size_t frames = std::min(out.size(), _opening.size() - _next) / _channelCount;
        std::copy_n(_opening.begin() + static_cast<std::ptrdiff_t>(_next), frames * _channelCount, out.begin());
        _next += frames * _channelCount;
        return frames;
    }

    void seek(std::size_t frame) override {
        _next = _opening.size();
        _rest->seek(frame);
    }

private:
    std::vector<std::int16_t> _opening;
    std::unique_ptr<FileReader> _rest;
    std::size_t _channelCount;
    std::size_t _next = 0;
};

/// What a stream's first two feeds queue: the channel is made as the frame's events are sent, and the audio's pump
/// later in the same frame feeds it again.
constexpr std::size_t OPENING_FRAMES = 2 * OpenAlStream::BUFFERS_A_FEED * OpenAlStream::BUFFER_FRAMES;

/// A reader of the sound with its opening already decoded.
std::unique_ptr<platform::SoundReader> openAhead(const std::shared_ptr<const std::vector<std::uint8_t>>& bytes,
                                                 const std::string& name, int channelCount) {
    auto reader = std::make_unique<FileReader>(bytes, name);
    std::vector<std::int16_t> opening(OPENING_FRAMES * static_cast<std::size_t>(channelCount));
    std::size_t filled = 0;
    while (filled < opening.size()) {
        const std::size_t frames = reader->read(std::span(opening).subspan(filled));
        if (frames == 0) {
            break;
        }
        filled += frames * static_cast<std::size_t>(channelCount);
    }
    opening.resize(filled);
    return std::make_unique<OpenedReader>(std::move(opening), std::move(reader), channelCount);
}

/// The bytes of a long sound, which each channel that plays it decodes as it goes. A tune starts in the frame that
/// shows its screen, where opening it and decoding its first pieces would cost milliseconds: so each channel finds a
/// reader opened and its opening decoded beside the main thread, the first where the sound was decoded, and each
/// later one on the decoding pool while the one before plays.
class FileSource final : public platform::SoundSource {
public:
    FileSource(std::span<const std::uint8_t> bytes, std::string name, int channelCount,
               std::weak_ptr<DecodingPool> pool)
        : _bytes(std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end())),
          _name(std::move(name)),
          _channelCount(channelCount),
          _pool(std::move(pool)),
          _opened(openAhead(_bytes, _name, channelCount)) {}

    /// A channel that asks again before the next reader is ready, behind the pictures of a screen that loads, or
    /// once the pool has gone, gets one opened here.
    std::unique_ptr<platform::SoundReader> open() const override {
        std::unique_ptr<platform::SoundReader> reader = std::exchange(_opened, nullptr);
        if (!reader && _next.valid() && _next.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            reader = takeNext();
        }
        if (!reader) {
            reader = openAhead(_bytes, _name, _channelCount);
        }
        if (const auto pool = _pool.lock(); pool && !_next.valid()) {
            _next = pool->run(
                [bytes = _bytes, name = _name, channels = _channelCount] { return openAhead(bytes, name, channels); });
        }
        return reader;
    }

private:
    /// None when the pool went before it began.
    std::unique_ptr<platform::SoundReader> takeNext() const {
        try {
            return _next.get();
        } catch (const std::future_error&) {
            return nullptr;
        }
    }

    std::shared_ptr<const std::vector<std::uint8_t>> _bytes;
    std::string _name;
    int _channelCount;
    std::weak_ptr<DecodingPool> _pool;
    /// For the first channel. Channels are made on the main thread alone, once the sound has been handed to it.
    mutable std::unique_ptr<platform::SoundReader> _opened;
    mutable std::future<std::unique_ptr<platform::SoundReader>> _next;
};

} // namespace

platform::Sound decodeSound(std::span<const std::uint8_t> bytes, const std::string& name,
                            const std::weak_ptr<DecodingPool>& pool) {
    MemoryFile memory{bytes};
    SF_INFO info{};
    const SoundFile file = open(memory, info, name);
    if (info.channels > 2) {
        throw platform::DecodeError(name, "only mono and stereo sounds can be played");
    }
    if (info.frames >= STREAMED_FROM_SECONDS * info.samplerate) {
        return {std::make_shared<FileSource>(bytes, name, info.channels, pool), static_cast<std::size_t>(info.frames),
                info.channels, info.samplerate};
    }

    std::vector<std::int16_t> samples;
    std::vector<float> chunk(CHUNK_SAMPLES);
    while (const sf_count_t count = sf_read_float(file.get(), chunk.data(), std::ssize(chunk))) {
        samples.resize(samples.size() + count);
        std::transform(chunk.data(), chunk.data() + count, &samples[samples.size() - count], toSample);
    }
    if (samples.empty()) {
        throw platform::DecodeError(name, "the sound has no samples");
    }
    samples.shrink_to_fit();
    return {std::move(samples), info.channels, info.samplerate};
}

} // namespace desktop
