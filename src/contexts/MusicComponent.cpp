/*
 * Turns the flow's load, start and stop signals into work on the four music slots. registerSlot
 * wires the three slots that behave alike, while the game slot has handlers of its own, because
 * its file depends on the game mode and it can be paused and taken up again. The paused position
 * lives in _gameMusicTime: pausing a playing track fills it, and unpausing, starting or stopping
 * empties it.
 */
#include "contexts/MusicComponent.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "models/Models.h"
#include "models/game_modes/PuzzleMode.h"
#include "shell/App.h"

namespace contexts {

using app::SoundProxy;
using models::Models;

namespace {

constexpr double AT_ONCE = 0;
constexpr double FADE_SECONDS = 2;
constexpr double TUTORIAL_FADE_IN_SECONDS = 8;

std::string configuredMusic(std::string_view key) {
    return app::Config::at("music")[key].text();
}

} // namespace

void MusicComponent::onInit() {
    // The fade-in lasts 0, 2 and 8 seconds for these three slots; registerSlot gives them all the
    // same fade-out of 2 seconds.
    registerSlot(MUSIC_UI, "menu", HANDLER_LOAD_UI_MUSIC, HANDLER_START_UI_MUSIC, HANDLER_STOP_UI_MUSIC, AT_ONCE);
    registerSlot(MUSIC_GAME_INTRO, "game_intro", HANDLER_LOAD_GAME_INTRO_MUSIC, HANDLER_START_GAME_INTRO_MUSIC,
                 HANDLER_STOP_GAME_INTRO_MUSIC, FADE_SECONDS);
    registerSlot(MUSIC_TUTORIAL, "tutorial", HANDLER_LOAD_TUTORIAL_MUSIC, HANDLER_START_TUTORIAL_MUSIC,
                 HANDLER_STOP_TUTORIAL_MUSIC, TUTORIAL_FADE_IN_SECONDS);

    registerHandler(HANDLER_LOAD_GAME_MUSIC, &MusicComponent::handlerLoadGameMusic);
    registerHandler(HANDLER_START_GAME_MUSIC, &MusicComponent::handlerStartGameMusic);
    registerHandler(HANDLER_STOP_GAME_MUSIC, &MusicComponent::handlerStopGameMusic);
    registerHandler(HANDLER_PAUSE_GAME_MUSIC, &MusicComponent::handlerPauseGameMusic);
    registerHandler(HANDLER_UNPAUSE_GAME_MUSIC, &MusicComponent::handlerUnpauseGameMusic);

    // Without this setting the component does nothing to the music when the app is deactivated or
    // activated.
    if (app::Config::at("audio.stop_sound_on_deactivate").boolean(false)) {
        janitor().subscribe(app::Publisher::APP_ACTIVATED, this, &MusicComponent::onActivated);
        janitor().subscribe(app::Publisher::APP_DEACTIVATED, this, &MusicComponent::onDeactivated);
    }
}

void MusicComponent::dispose() {
    for (MusicAsset& music : _music) {
        music.dispose();
    }
    ContextComponent::dispose();
}

void MusicComponent::registerSlot(Slot slot, std::string_view key, HandlerName load, HandlerName start,
                                  HandlerName stop, double fadeInSeconds) {
    MusicAsset& music = _music[slot];
    // The configuration is read when the signal comes, not now. The key is kept as a view, so its
    // text must outlive the handler, as the literals passed by onInit do.
    context().registerSignalHandler(load, [this, slot, key] { request(slot, configuredMusic(key)); });
    context().registerSignalHandler(start,
                                    [&music, fadeInSeconds] { music.fadeMusicIn(fadeInSeconds, SoundProxy::FOREVER); });
    context().registerSignalHandler(stop, [&music] { music.fadeMusicOut(FADE_SECONDS); });
}

void MusicComponent::request(Slot slot, const std::string& file) {
    zintar::assets::AssetManager& assets = context().getApp().assetManager();
    _music[slot].request(assets, "sound:" + file);
    // With no screen loading, nobody else would ever begin the batch.
    if (!_music[slot].data() && context().screenManager().getScreensLoadingCount() == 0) {
        assets.beginLoad();
    }
}

void MusicComponent::handlerLoadGameMusic() {
    const bool isPuzzle = Models::instance().getGameMode() == models::GM_PUZZLE;
    request(MUSIC_GAME, isPuzzle ? Models::puzzleMode().music() : configuredMusic("game"));
}

void MusicComponent::handlerStartGameMusic() {
    _gameMusicTime.reset();
    _music[MUSIC_GAME].fadeMusicIn(AT_ONCE, SoundProxy::FOREVER);
}

void MusicComponent::handlerStopGameMusic() {
    // With no position kept, an unpause that follows the stop starts nothing.
    _gameMusicTime.reset();
    _music[MUSIC_GAME].fadeMusicOut(FADE_SECONDS);
}

void MusicComponent::handlerPauseGameMusic() {
    // The position is read before the fade-out, and only from a track that is playing. A race
    // paused at 40 seconds keeps 40, and unpausing fades in from there over 2 seconds.
    if (const SoundProxy* track = _music[MUSIC_GAME].data(); track && track->isMusicPlaying()) {
        _gameMusicTime = track->getTime();
    }
    _music[MUSIC_GAME].fadeMusicOut(FADE_SECONDS);
}

void MusicComponent::handlerUnpauseGameMusic() {
    // Emptied as it is read, so that a second unpause does not start the track again.
    if (const auto position = std::exchange(_gameMusicTime, std::nullopt)) {
        _music[MUSIC_GAME].fadeMusicIn(FADE_SECONDS, 1, *position);
    }
}

void MusicComponent::onActivated() {
    for (const MusicAsset& music : _music) {
        if (SoundProxy* track = music.data()) {
            track->unpauseMusic();
        }
    }
}

void MusicComponent::onDeactivated() {
    for (const MusicAsset& music : _music) {
        SoundProxy* track = music.data();
        // A track on its way out is ended here instead of being paused halfway through its fade.
        if (track && track->isMusicFadingOut()) {
            track->stopMusic();
        } else if (track) {
            track->pauseMusic();
        }
    }
}

} // namespace contexts
