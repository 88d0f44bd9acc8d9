#pragma once

#include "controls/game/Gear.h"
#include "display/AssetRef.h"
#include "display/Image.h"

namespace controls::map {

/// The engine, driven by the player's avatar. Its rod follows the first back wheel.
class TrainEngine : public zintar::display::Sprite {
public:
    explicit TrainEngine(const zintar::display::PageAsset& page);

    /// "edith" drives in her own picture; any other name is Archie.
    void updateAvatar(const std::string& avatar);
    void updateWheels(double position);

    const std::string& driverTexture() const { return _driverTexture; }

private:
    zintar::display::PageAsset _page;
    std::string _driverTexture;
    std::shared_ptr<zintar::display::Image> _driver;
    std::vector<std::shared_ptr<controls::Gear>> _wheels;
    std::shared_ptr<zintar::display::Image> _rod;
    scene::Point _rodRest;
};

} // namespace controls::map
