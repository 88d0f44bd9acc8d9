#pragma once

#include "controls/map/MapRecords.h"
#include "controls/map/TrainCar.h"
#include "controls/map/TrainEngine.h"

#include <optional>

namespace controls::map {

/// The player's train: the engine in front, then a car for every seven mascots. Its x is 70 points behind its front.
class Train : public zintar::display::Sprite {
public:
    /// The train's x is this far behind its front.
    static constexpr double PIVOT_BEHIND_FRONT = 70;
    /// The engine faces right; its chimney's mouth is at the pictures' top edge.
    static constexpr double CHIMNEY_BEHIND_FRONT = 33;
    /// Without an avatar Archie drives.
    Train(const zintar::display::PageAsset& page, const std::vector<MascotRecord>& mascots,
          const std::optional<std::string>& avatar);

    void updateAvatar(const std::string& avatar);
    /// Shows the mascots that so many stars of the normal group have freed.
    void updateMascotLocks(int stars);
    /// Every frame.
    void updateMascots(double deltaTime);
    /// Rolls the wheels by the train's x; call it after every move.
    void update();
    /// The chimney's mouth, in the train's parent's space, for the smoke.
    scene::Point smokePoint() const;

    std::size_t carCount() const { return _cars.size(); }
    const std::vector<std::shared_ptr<TrainCar>>& cars() const { return _cars; }
    const TrainEngine& engine() const { return *_engine; }

private:
    std::vector<std::shared_ptr<TrainCar>> _cars;
    std::shared_ptr<TrainEngine> _engine;
};

} // namespace controls::map
