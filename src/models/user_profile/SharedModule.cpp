/*
 * Keeps the two volumes, marks the profile when one is set, and carries them to and from JSON.
 */
#include "models/user_profile/SharedModule.h"

#include "models/JsonValues.h"

#include <nlohmann/json.hpp>

namespace models {

void SharedModule::setSoundVolume(double volume) {
    _soundVolume = volume;
    setDirty();
}

void SharedModule::setMusicVolume(double volume) {
    _musicVolume = volume;
    setDirty();
}

void SharedModule::loadDefaults() {
    _soundVolume = FULL_VOLUME;
    _musicVolume = FULL_VOLUME;
}

nlohmann::json SharedModule::toJSON() const {
    return {{"sound_volume", _soundVolume}, {"music_volume", _musicVolume}};
}

bool SharedModule::fromJSON(const nlohmann::json& json) {
    // Both are read before the answers are joined; a direct && would skip the music volume after a
    // bad sound volume.
    const bool sound = readMember(json, "sound_volume", _soundVolume);
    const bool music = readMember(json, "music_volume", _musicVolume);
    return sound && music;
}

} // namespace models
