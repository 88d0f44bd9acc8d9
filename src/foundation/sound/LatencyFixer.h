#pragma once

#include "foundation/sound/Sound.h"
#include "foundation/util/ObjectPool.h"
#include "platform/Timer.h"

#include <cstdint>
#include <vector>

namespace zintar::sound {

/// Plays a sound so that it is heard at a given moment: early by the device's latency, which it learns from its own
/// plays, and without the silence that decoding puts in front of compressed audio.
class LatencyFixer {
public:
    /// `highSound` is encoded like the game's effects and loud from its first sample; the silence is measured on it.
    LatencyFixer(double maxLatency, int latencyWindow, const platform::Sound& highSound);
    LatencyFixer(const LatencyFixer&) = delete;
    LatencyFixer& operator=(const LatencyFixer&) = delete;

    /// `time` is in seconds from now.
    void playAt(std::shared_ptr<Sound> sound, double time, std::optional<SoundTransform> soundTransform = std::nullopt);

    /// Measures the plays that have become audible.
    void update(double delta);

    /// In seconds.
    double avgLatency() const { return _avgLatency; }
    void setAvgLatency(double seconds) { _avgLatency = seconds; }
    int startGapMs() const { return _startGapMs; }

private:
    struct Request {
        std::shared_ptr<Sound> sound;
        double startPositionMs = 0;
        std::optional<SoundTransform> transform;
    };

    /// A play that waits for its moment.
    struct Scheduled {
        void disposeLight() { request = {}; }

        LatencyFixer* fixer = nullptr;
        Request request;
        platform::Timer timer{0, 1, [this] { fixer->onDue(*this); }};
    };

    /// A play that was started and has not been heard yet.
    struct SoundState {
        std::shared_ptr<SoundChannel> channel;
        std::int64_t startTimeMs;
        double startPositionMs;
    };

    void onDue(Scheduled& scheduled);
    void play(const Request& request);
    bool measure(const SoundState& state);

    double _maxLatency;
    int _latencyWindow;
    int _startGapMs;
    double _avgLatency = 0;
    int _measuredPlays = 0;
    util::ObjectPool<Scheduled> _scheduled;
    std::vector<SoundState> _measuring;
};

} // namespace zintar::sound
