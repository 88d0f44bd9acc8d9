#pragma once

#include "models/user_profile/ProfileModule.h"

#include <string_view>

namespace models {

/// The saved sound settings: 1 for a switch that is on, 0 for one that is off.
class SharedModule : public ProfileModule {
public:
    static constexpr std::string_view NAME = "app";
    static constexpr int VERSION = 1;

    SharedModule() : ProfileModule(VERSION) {}

    double soundVolume() const { return _soundVolume; }
    double musicVolume() const { return _musicVolume; }
    void setSoundVolume(double volume);
    void setMusicVolume(double volume);

    void loadDefaults() override;
    nlohmann::json toJSON() const override;
    bool fromJSON(const nlohmann::json& json) override;

private:
    static constexpr double FULL_VOLUME = 1;

    double _soundVolume = FULL_VOLUME;
    double _musicVolume = FULL_VOLUME;
};

} // namespace models
