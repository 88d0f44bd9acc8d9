#pragma once

#include "controls/game/Gear.h"
#include "controls/map/MapRecords.h"
#include "controls/map/MascotTiny.h"
#include "display/AssetRef.h"
#include "display/Image.h"

#include <span>

namespace controls::map {

/// A car of the train, with seats for seven freed plimbos: four in front, three behind.
class TrainCar : public zintar::display::Sprite {
public:
    static constexpr std::size_t SEATS = 7;

    /// Takes at most SEATS entries.
    TrainCar(const zintar::display::PageAsset& page, std::span<const MascotRecord> mascots);

    void updateMascotLocks(int stars);
    void updateMascots(double deltaTime);
    void updateWheels(double position);

    std::size_t mascotCount() const { return _mascots.size(); }
    const std::vector<std::shared_ptr<MascotTiny>>& mascots() const { return _mascots; }

private:
    std::vector<std::shared_ptr<MascotTiny>> _mascots;
    std::vector<std::shared_ptr<controls::Gear>> _wheels;
};

} // namespace controls::map
