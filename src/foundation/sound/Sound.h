#pragma once

#include "platform/Audio.h"

#include <memory>
#include <optional>

namespace zintar::sound {

using platform::SoundChannel;
using platform::SoundTransform;

/// What a "sound:" asset holds. The application derives from it to put its own volume rules on every play.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    virtual ~Sound() = default;

    void setSamples(std::shared_ptr<const platform::Sound> samples) { _samples = std::move(samples); }
    double lengthMs() const { return _samples ? _samples->lengthMs() : 0; }

    /// Starts `startTime` milliseconds in. Gives no channel when the host has none, or before the samples are set.
    virtual std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                               std::optional<SoundTransform> transform = std::nullopt);

private:
    std::shared_ptr<const platform::Sound> _samples;
};

} // namespace zintar::sound
