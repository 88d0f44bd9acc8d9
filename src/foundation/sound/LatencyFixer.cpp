/*
 * Starts sounds ahead of time by the learned latency and keeps correcting that latency from its
 * own plays. A request is played at once or waits in a pooled entry until its timer fires. Each
 * play that yields a channel is then watched by update, which must be called regularly, until its
 * position has moved and it can be measured.
 */
#include "foundation/sound/LatencyFixer.h"

#include "platform/Host.h"

#include <algorithm>

namespace zintar::sound {

namespace {

constexpr std::size_t SEARCHED_SECONDS = 8;
constexpr double LOUD = 0.7;
/// Left unskipped, so that the attack of a sound is never cut.
constexpr int GAP_MARGIN_MS = 5;

int measureStartGap(const platform::Sound& highSound) {
    const std::size_t frames = std::min(highSound.frameCount(), SEARCHED_SECONDS * highSound.sampleRate());
    std::size_t leadIn = 0;
    while (leadIn < frames && highSound.sample(leadIn, 0) <= LOUD && highSound.sample(leadIn, 1) <= LOUD) {
        ++leadIn;
    }
    const int leadInMs = static_cast<int>(static_cast<double>(leadIn) / highSound.sampleRate() * 1000);
    // 4800 quiet frames at 48000 Hz are 100 ms, which gives a gap of 95. A sound that is never
    // loud counts as silent for the whole searched length.
    return std::max(leadInMs - GAP_MARGIN_MS, 0);
}

} // namespace

LatencyFixer::LatencyFixer(double maxLatency, int latencyWindow, const platform::Sound& highSound)
    : _maxLatency(maxLatency), _latencyWindow(latencyWindow), _startGapMs(measureStartGap(highSound)) {}

void LatencyFixer::playAt(std::shared_ptr<Sound> sound, double time, std::optional<SoundTransform> soundTransform) {
    Request request{std::move(sound), 0, soundTransform};
    double delayMs = std::max(time - _avgLatency, 0.0) * 1000;
    // If there is time enough, the silence serves as the last part of the wait; otherwise it is
    // skipped. With a gap of 45, a delay of 200 waits 155 and plays from 0, while a delay of 30
    // waits 30 and plays from 45.
    if (delayMs > _startGapMs) {
        delayMs -= _startGapMs;
    } else {
        request.startPositionMs = _startGapMs;
    }

    if (delayMs <= 0) {
        play(request);
        return;
    }
    Scheduled& scheduled = *_scheduled.alloc();
    scheduled.fixer = this;
    scheduled.request = std::move(request);
    scheduled.timer.reset();
    scheduled.timer.setDelay(delayMs);
    scheduled.timer.start();
}

void LatencyFixer::update(double /*delta*/) {
    // A play that ended before it could be measured is dropped without counting.
    std::erase_if(_measuring, [this](const SoundState& state) { return !state.channel->playing() || measure(state); });
}

void LatencyFixer::onDue(Scheduled& scheduled) {
    play(scheduled.request);
    _scheduled.free(&scheduled);
}

void LatencyFixer::play(const Request& request) {
    // Taken before the play, so that time spent starting it counts as latency.
    const std::int64_t now = platform::milliseconds();
    if (auto channel = request.sound->play(request.startPositionMs, 0, request.transform)) {
        _measuring.push_back({std::move(channel), now, request.startPositionMs});
    }
}

bool LatencyFixer::measure(const SoundState& state) {
    const double playedMs = state.channel->positionMs() - state.startPositionMs;
    if (playedMs <= 0) {
        return false;
    }
    const auto elapsedMs = static_cast<double>(platform::milliseconds() - state.startTimeMs);
    // Started at position 45 and found at 105 after 160 ms, a sound has played 60 ms, so the
    // latency is 0.1 s.
    const double latency = std::max((elapsedMs - playedMs) / 1000, 0.0);

    // A plain average until the window is full; from then on each play weighs 1/window. The window
    // must be at least 1, and the first measurement replaces any earlier value.
    _measuredPlays = std::min(_measuredPlays + 1, _latencyWindow);
    const double weight = 1.0 / _measuredPlays;
    _avgLatency = std::min(_avgLatency * (weight * (_measuredPlays - 1)) + weight * latency, _maxLatency);
    return true;
}

} // namespace zintar::sound
