/*
 * Plays a loaded sound as an effect or as music, with two volume switches shared by all sounds in
 * a mixer that exists between init and shutdown. An effect takes the switch's volume once, when it
 * starts. Music keeps its channel so that toggles, fades and pauses can reach it later. It starts
 * in playMusic and ends in stopMusic, which keep the mixer's list of playing tracks in step.
 */
#include "shell/SoundProxy.h"

#include "app/Config.h"
#include "foundation/util/Numbers.h"
#include "shell/App.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {

namespace {

constexpr double FADE_STEP = 0.01;
constexpr double FADE_TOLERANCE = 0.001;

/// A volume that is either as configured or 0.
class VolumeSwitch {
public:
    explicit VolumeSwitch(double configured) : _configured(configured), _volume(configured) {}

    double volume() const { return _volume; }
    bool isOn() const { return _volume != 0; }

    bool toggle() {
        const bool turningOn = !isOn();
        _volume = turningOn ? _configured : 0;
        return turningOn;
    }

private:
    double _configured;
    double _volume;
};

struct Mixer {
    VolumeSwitch sound;
    VolumeSwitch music;
    // Borrowed pointers to the tracks that hold a channel; stopMusic, which the destructor also
    // runs, takes them out again.
    std::vector<SoundProxy*> playingMusic;
};

std::optional<Mixer> currentMixer;

Mixer& mixer() {
    return currentMixer.value();
}

int platformLoops(int loops) {
    return loops == SoundProxy::FOREVER ? platform::Audio::ENDLESS : loops;
}

} // namespace

SoundProxy::~SoundProxy() {
    stopMusic();
}

void SoundProxy::init() {
    if (!currentMixer) {
        currentMixer = Mixer{VolumeSwitch(Config::at("audio.sound_volume").number()),
                             VolumeSwitch(Config::at("audio.music_volume").number())};
    }
}

void SoundProxy::shutdown() {
    while (currentMixer && !mixer().playingMusic.empty()) {
        // Shortens the list by one each time, and needs the mixer to do so, which is why the reset
        // comes last.
        mixer().playingMusic.back()->stopMusic();
    }
    currentMixer.reset();
}

bool SoundProxy::isSoundOn() {
    return mixer().sound.isOn();
}

bool SoundProxy::isMusicOn() {
    return mixer().music.isOn();
}

bool SoundProxy::toggleSound() {
    return mixer().sound.toggle();
}

bool SoundProxy::toggleMusic() {
    const bool on = mixer().music.toggle();
    // Walks a copy, because stopMusic erases its track from the list.
    for (SoundProxy* track : std::vector(mixer().playingMusic)) {
        if (track->isMusicFadingOut()) {
            track->stopMusic();
        } else {
            track->stopFade();
            track->_soundChannel->setTransform({mixer().music.volume()});
        }
    }
    return on;
}

std::shared_ptr<SoundChannel> SoundProxy::play(double startTime, int loops, std::optional<SoundTransform> transform) {
    const SoundTransform own = transform.value_or(SoundTransform{});
    // An own volume of 0.5 under a configured 0.8 plays at 0.4, and at 0 while the switch is off.
    return Sound::play(startTime, platformLoops(loops),
                       SoundTransform{own.volume * mixer().sound.volume(), std::clamp(own.pan, -1.0, 1.0)});
}

void SoundProxy::playAt(double time, std::optional<SoundTransform> transform) {
    App::instance()->soundLatencyFixer().playAt(shared_from_this(), time, transform);
}

std::shared_ptr<SoundChannel> SoundProxy::playMusic(double startTime, int loops) {
    _musicLoops = platformLoops(loops);
    stopMusic();
    _soundChannel = Sound::play(startTime, _musicLoops, SoundTransform{mixer().music.volume()});
    if (_soundChannel) {
        mixer().playingMusic.push_back(this);
        _soundChannel->setOnComplete([this] { stopMusic(); });
    }
    return _soundChannel;
}

void SoundProxy::stopMusic() {
    stopFade();
    // Moving the channel out makes the track count as not playing before the channel is stopped,
    // and a repeated call finds nothing to stop.
    if (const auto channel = std::move(_soundChannel)) {
        channel->setOnComplete(nullptr);
        channel->stop();
        std::erase(mixer().playingMusic, this);
    }
}

void SoundProxy::pauseMusic() {
    if (isMusicPlaying()) {
        _pausedPosition = getTime();
        _isMusicPaused = true;
        stopMusic();
    }
}

void SoundProxy::unpauseMusic() {
    if (_isMusicPaused) {
        // The stored loops went through platformLoops already; a second pass leaves them
        // unchanged.
        playMusic(_pausedPosition, _musicLoops);
        _isMusicPaused = false;
    }
}

void SoundProxy::fadeMusicIn(double time, int loops, double startTime) {
    // With the music off the target would be 0, which onFadeTick treats as a fade-out and ends the
    // track. It plays on silently instead.
    if (playMusic(startTime, loops) && isMusicOn()) {
        _soundChannel->setTransform({0});
        fadeMusicTo(mixer().music.volume(), time);
    }
}

void SoundProxy::fadeMusicTo(double target, double time) {
    stopFade();
    if (!isMusicPlaying()) {
        return;
    }
    _fadeTarget = target;
    _fadeVolume = _soundChannel->transform().volume;
    // From 0 to 0.5 in 2 seconds takes 0.5 / 0.01 + 1 = 51 ticks, 39 ms apart. The extra tick
    // covers a partial step.
    const int ticks = zintar::util::toInt(std::abs(_fadeVolume - target) / FADE_STEP + 1);
    _fadeTimer.setDelay(time > 0 ? std::trunc(time * 1000 / ticks) : 0);
    _fadeTimer.setRepeatCount(ticks);
    _fadeTimer.start();
}

void SoundProxy::onFadeTick() {
    // Moves at most one step and never past the target. The tolerance below absorbs the rounding
    // that many steps add up.
    _fadeVolume = std::clamp(_fadeTarget, _fadeVolume - FADE_STEP, _fadeVolume + FADE_STEP);
    _soundChannel->setTransform({_fadeVolume});
    if (std::abs(_fadeTarget - _fadeVolume) >= FADE_TOLERANCE) {
        return;
    }
    stopFade();
    if (_fadeTarget == 0) {
        stopMusic();
    }
}

} // namespace app
