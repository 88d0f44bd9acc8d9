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

void SharedModule::fromJSON(const nlohmann::json& json) {
    readMember(json, "sound_volume", _soundVolume);
    readMember(json, "music_volume", _musicVolume);
}

} // namespace models
