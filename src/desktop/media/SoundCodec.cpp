#include "desktop/media/SoundCodec.h"

#include "platform/Decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace desktop {

namespace {

constexpr std::size_t CHUNK_SAMPLES = 16384;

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

} // namespace

platform::Sound decodeSound(std::span<const std::uint8_t> bytes, const std::string& name) {
    MemoryFile memory{bytes};
    SF_INFO info{};
    const SoundFile file = open(memory, info, name);
    if (info.channels > 2) {
        throw platform::DecodeError(name, "only mono and stereo sounds can be played");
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
