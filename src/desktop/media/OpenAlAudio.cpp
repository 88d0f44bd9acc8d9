#include "desktop/media/OpenAlAudio.h"

#include "desktop/media/Hushed.h"
#include "desktop/media/OpenAlChannel.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cstdio>

namespace desktop {

namespace {

ALCdevice* openSpeakers() {
    const Hushed hushed;
    return alcOpenDevice(nullptr);
}

} // namespace

/// An open device with its current context.
class OpenAlAudio::Device {
public:
    explicit Device(Output output)
        : _device(output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openSpeakers()) {
        // Plain left and right even on headphones, where OpenAL would otherwise filter for a head. The limiter holds
        // the sum below full scale whatever the output's sample format: the blasts of a chain, or the gems of a big
        // drop, start on the same tick and add up in phase, and would otherwise clip on a 16-bit output or in the
        // system's mixer.
        // Nothing is sent to an effect, and each voice would keep the buffers of two sends.
        std::vector<ALCint> attributes{ALC_HRTF_SOFT,           ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                       ALC_MAX_AUXILIARY_SENDS, 0};
        if (output == Output::Loopback) {
            attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE});
        }
        attributes.push_back(0);
        if (_device) {
            _context = alcCreateContext(_device, attributes.data());
            alcMakeContextCurrent(_context);
        }
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (_context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device) {
            alcCloseDevice(_device);
        }
    }

    bool works() const { return _context != nullptr; }
    void render(float* samples, int frames) { alcRenderSamplesSOFT(_device, samples, frames); }

private:
    ALCdevice* _device;
    ALCcontext* _context = nullptr;
};

OpenAlAudio::OpenAlAudio(Output output) : _device(std::make_unique<Device>(output)) {
    if (!_device->works()) {
        std::fputs("plimbo: no audio device was found, so the game will be silent\n", stderr);
    }
}

OpenAlAudio::~OpenAlAudio() {
    stopAll();
    for (const auto& [sound, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
}

std::shared_ptr<platform::SoundChannel> OpenAlAudio::play(std::shared_ptr<const platform::Sound> sound, double offsetMs,
                                                          int loops, platform::SoundTransform transform) {
    if (!_device->works() || !sound || sound->frameCount() == 0 || playingCount() >= MAX_CHANNELS) {
        return nullptr;
    }
    const unsigned buffer = sound->source() ? 0 : bufferOf(sound);
    return _channels.emplace_back(
        std::make_shared<OpenAlChannel>(std::move(sound), buffer, offsetMs, loops, transform));
}

void OpenAlAudio::stopAll() {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        _channels[i]->stop();
    }
}

void OpenAlAudio::pump() {
    // By index: a completion may start the next sound.
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        _channels[i]->poll();
    }
    std::erase_if(_channels, [](const auto& channel) { return !channel->playing(); });
    std::erase_if(_buffers, [](const auto& entry) {
        const bool gone = entry.first.expired();
        if (gone) {
            alDeleteBuffers(1, &entry.second);
        }
        return gone;
    });
}

std::vector<float> OpenAlAudio::mix(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(std::max(frames, 0)));
    // In slices no longer than a streamed piece, so that no stream runs dry however much is mixed at once.
    for (int done = 0; done < frames;) {
        const int slice = std::min(frames - done, static_cast<int>(OpenAlStream::BUFFER_FRAMES));
        for (std::size_t i = 0; i < _channels.size(); ++i) {
            _channels[i]->feed();
        }
        _device->render(&samples[2 * static_cast<std::size_t>(done)], slice);
        done += slice;
    }
    return samples;
}

std::size_t OpenAlAudio::playingCount() const {
    return std::ranges::count_if(_channels, &OpenAlChannel::playing);
}

unsigned OpenAlAudio::bufferOf(const std::shared_ptr<const platform::Sound>& sound) {
    const auto [entry, isNew] = _buffers.try_emplace(sound);
    if (isNew) {
        const std::vector<std::int16_t>& samples = sound->samples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, sound->channelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sound->sampleRate());
    }
    return entry->second;
}

} // namespace desktop
