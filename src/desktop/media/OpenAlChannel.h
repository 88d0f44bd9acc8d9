#pragma once

#include "desktop/media/OpenAlStream.h"
#include "platform/Audio.h"

namespace desktop {

/// One OpenAL source, held for as long as it plays.
class OpenAlChannel final : public platform::SoundChannel {
public:
    /// Starts at once. The buffer holds the sound's samples, unless the sound is streamed: then it is not used.
    OpenAlChannel(std::shared_ptr<const platform::Sound> sound, unsigned buffer, double offsetMs, int loops,
                  platform::SoundTransform transform);
    ~OpenAlChannel() override { release(); }

    bool playing() const override { return _source != 0; }
    double positionMs() const override;
    platform::SoundTransform transform() const override { return _transform; }
    void setTransform(platform::SoundTransform transform) override;
    void stop() override;
    void setOnComplete(std::function<void()> onComplete) override { _onComplete = std::move(onComplete); }

    /// Queues what a streamed sound plays next.
    void feed();
    /// Feeds it, then ends the channel and reports so if its sound has run out.
    void poll();

private:
    bool ranOut() const;
    void release();

    std::shared_ptr<const platform::Sound> _sound;
    unsigned _source = 0;
    std::unique_ptr<OpenAlStream> _stream;
    platform::SoundTransform _transform;
    double _endPositionMs = 0;
    std::function<void()> _onComplete;
};

} // namespace desktop
