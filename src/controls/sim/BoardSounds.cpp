/*
 * Holds a board's sounds and works out their volume and stereo position. The constructor reads the
 * pan width and the volume lists, request fills the sound lists through the owner, and the play
 * functions pass over a sound that is not set. clear drops the sounds but keeps widths and
 * volumes, so request can run again after it.
 */
#include "controls/sim/BoardSounds.h"

#include "app/Config.h"
#include "platform/Host.h"

#include <algorithm>

namespace controls::sim {

using zintar::config::ConfigNode;

BoardSounds::BoardSounds(double boardWidth)
    : _boardWidth(boardWidth), _panWidth(app::Config::at("audio.sim.pan_width").number()) {
    const ConfigNode sounds = app::Config::at("sounds");
    if (sounds.has("explosion_volume")) {
        _explosionVolume = sounds["explosion_volume"].numbers();
    }
    if (sounds.has("line_explosion_volume")) {
        _lineExplosionVolume = sounds["line_explosion_volume"].numbers();
    }
}

void BoardSounds::request(display::LoadableSprite& owner, const SimControlOptions& options) {
    const auto sound = [&owner](const std::string& uri) { return app::SoundAsset(owner.requestAsset(uri), uri); };
    // Names count from 1, so a count of 3 asks for numbers 1 to 3. The lists are appended to: a
    // second request without clear would hold these sounds twice.
    for (int i = 1; i <= options.popSoundCount; ++i) {
        _pops.push_back(sound(options.popSoundPrefix + std::to_string(i) + ".mp3"));
    }
    for (int i = 1; i <= options.bounceSoundCount; ++i) {
        _bounces.push_back(sound(options.bounceSoundPrefix + std::to_string(i) + ".mp3"));
    }
    const ConfigNode sounds = app::Config::at("sounds");
    for (const ConfigNode& entry : sounds["special_bubble_sounds"].items()) {
        // The lookup creates the record, so a listed code has one even if all three sounds are
        // absent. Entries with the same code share it, and later ones overwrite the sounds they
        // name.
        BubbleSound& special = _special[entry["code"].text()];
        const auto optional = [&](std::string_view key, app::SoundAsset& slot) {
            if (entry.has(key)) {
                slot = sound("sound:" + entry[key].text());
            }
        };
        optional("destroyed", special.destroyedSound);
        optional("popped", special.poppedSound);
        optional("exploded", special.explodedSound);
    }
    if (sounds.has("bubble_land")) {
        _land = sound("sound:" + sounds["bubble_land"].text());
    }
    if (sounds.has("type_change")) {
        _typeChange = sound("sound:" + sounds["type_change"].text());
    }
}

double BoardSounds::pan(double x) const {
    const double half = _panWidth / 2;
    // For a board 400 wide and a pan width of 1, x of 0, 200 and 400 give -0.5, 0 and 0.5, and 600
    // is held at 0.5. The outer clamp matters for pan widths above 2.
    const double pan = _boardWidth > 0 ? x / _boardWidth * _panWidth - half : 0;
    return std::clamp(std::clamp(pan, -half, half), -1.0, 1.0);
}

void BoardSounds::play(const app::SoundAsset& sound, std::optional<app::SoundTransform> transform) {
    if (sound) {
        sound->play(0, 0, transform);
    }
}

void BoardSounds::playAt(const app::SoundAsset& sound, double time, std::optional<app::SoundTransform> transform) {
    if (sound) {
        sound->playAt(time, transform);
    }
}

const app::SoundAsset* BoardSounds::pick(const std::vector<app::SoundAsset>& sounds) {
    if (sounds.empty()) {
        return nullptr;
    }
    // The upper bound keeps the index inside the list even for a random value of 1. The returned
    // pointer leads into the list and is lost when clear empties it.
    const auto index = std::min(static_cast<std::size_t>(platform::random() * sounds.size()), sounds.size() - 1);
    return &sounds[index];
}

const BubbleSound* BoardSounds::specialFor(std::string_view code) const {
    const auto found = _special.find(code);
    return found == _special.end() ? nullptr : &found->second;
}

void BoardSounds::clear() {
    _pops.clear();
    _bounces.clear();
    _special.clear();
    _land = {};
    _typeChange = {};
}

double BoardSounds::volumeOf(const std::vector<double>& volumes, int radius) {
    // With volumes 0.5 and 0.8, radius 1 gives 0.8 and radius 2 gives 1, as does any radius when
    // the list is absent.
    return radius >= 0 && radius < static_cast<int>(volumes.size()) ? volumes[radius] : 1;
}

} // namespace controls::sim
