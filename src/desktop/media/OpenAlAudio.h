#pragma once

#include "platform/Audio.h"

#include <map>

namespace desktop {

class OpenAlChannel;

/// Sound through OpenAL. Without a device it warns once and plays nothing.
class OpenAlAudio final : public platform::Audio {
public:
    enum class Output {
        Speakers,
        /// Nothing is heard, and time passes only in mix().
        Loopback,
    };

    static constexpr int LOOPBACK_RATE = 44100;
    static constexpr std::size_t MAX_CHANNELS = 64;

    explicit OpenAlAudio(Output output);
    ~OpenAlAudio() override;

    std::shared_ptr<platform::SoundChannel> play(std::shared_ptr<const platform::Sound> sound, double offsetMs = 0,
                                                 int loops = 0, platform::SoundTransform transform = {}) override;
    void stopAll() override;

    /// Reports the channels that have ended, and frees the buffers of sounds that are gone.
    void pump();
    /// The next frames of the loopback output, left and right alternating.
    std::vector<float> mix(int frames);
    std::size_t playingCount() const;
    /// Channels not yet reported ended, paused ones among them.
    std::size_t channelCount() const { return _channels.size(); }
    /// Buffers of decoded sounds on the device.
    std::size_t bufferCount() const { return _buffers.size(); }

private:
    class Device;

    unsigned bufferOf(const std::shared_ptr<const platform::Sound>& sound);

    std::unique_ptr<Device> _device;
    std::map<std::weak_ptr<const platform::Sound>, unsigned, std::owner_less<>> _buffers;
    std::vector<std::shared_ptr<OpenAlChannel>> _channels;
};

} // namespace desktop
