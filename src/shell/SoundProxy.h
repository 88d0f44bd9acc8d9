#pragma once

#include "display/AssetRef.h"
#include "foundation/sound/Sound.h"
#include "platform/Timer.h"

namespace app {

using zintar::sound::SoundChannel;
using zintar::sound::SoundTransform;

/// Every sound that the game loads. It plays as an effect under the sound switch, or as music, with fades and pauses,
/// under the music switch. Times are in seconds and positions in milliseconds.
class SoundProxy : public zintar::sound::Sound {
public:
    /// As a number of loops.
    static constexpr int FOREVER = -1;

    ~SoundProxy() override;

    /// Reads the configured volumes, once; both switches start on.
    static void init();
    /// Stops all music, and forgets the volumes and the switches.
    static void shutdown();

    static bool isSoundOn();
    static bool isMusicOn();
    /// Answers the new state. Effects that are playing keep their volume.
    static bool toggleSound();
    /// Answers the new state. Music changes at once: a fade-in is cut short, and a fade-out ends its track.
    static bool toggleMusic();

    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                       std::optional<SoundTransform> transform = std::nullopt) override;
    /// Plays the effect so that it is heard `time` from now.
    void playAt(double time, std::optional<SoundTransform> transform = std::nullopt);

    std::shared_ptr<SoundChannel> playMusic(double startTime = 0, int loops = 0);
    void stopMusic();
    void pauseMusic();
    void unpauseMusic();
    void fadeMusicIn(double time, int loops, double startTime = 0);
    /// Stops the music when it has reached silence.
    void fadeMusicOut(double time) { fadeMusicTo(0, time); }
    void stopFade() { _fadeTimer.reset(); }

    bool isMusicPlaying() const { return _soundChannel != nullptr; }
    bool isMusicPaused() const { return _isMusicPaused; }
    bool isMusicFadingOut() const { return _fadeTimer.running() && _fadeTarget == 0; }
    double getTime() const { return _soundChannel ? _soundChannel->positionMs() : 0; }

private:
    void fadeMusicTo(double target, double time);
    void onFadeTick();

    std::shared_ptr<SoundChannel> _soundChannel;
    platform::Timer _fadeTimer{0, 1, [this] { onFadeTick(); }};
    double _fadeTarget = 0;
    double _fadeVolume = 0;
    int _musicLoops = 0;
    double _pausedPosition = 0;
    bool _isMusicPaused = false;
};

/// A loaded sound of the game: `_pop = requestSound<app::SoundProxy>(path);` and later `_pop->play();`
using SoundAsset = zintar::display::SoundAsset<SoundProxy>;

} // namespace app
