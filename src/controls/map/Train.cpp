/*
 * Builds the train once from the mascot list, then only passes calls down: star counts and frame
 * time to the cars, the avatar to the engine. Wheels turn by the train's own x, while the mascots
 * run on time alone.
 */
#include "controls/map/Train.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr double CAR_OVERLAP = 5;
constexpr double ENGINE_OVERLAP = 8;

} // namespace

Train::Train(const zintar::display::PageAsset& page, const std::vector<MascotRecord>& mascots,
             const std::optional<std::string>& avatar) {
    setTouchable(true);
    // Rounds up, so 15 mascots make 3 cars, the last with one mascot; no mascots make no car.
    const std::size_t count = (mascots.size() + TrainCar::SEATS - 1) / TrainCar::SEATS;
    for (std::size_t i = 0; i < count; ++i) {
        const std::span<const MascotRecord> entries = std::span(mascots).subspan(
            i * TrainCar::SEATS, std::min(TrainCar::SEATS, mascots.size() - i * TrainCar::SEATS));
        _cars.push_back(add<TrainCar>(page, entries));
    }
    // Car 0, with the first mascots, rides next to the engine.
    double carsWidth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double carWidth = _cars[i]->width();
        // Later cars stand further left: of three cars, car 0 is two steps from the left end and
        // car 2 is at 0.
        _cars[i]->setX((carWidth - CAR_OVERLAP) * static_cast<double>(count - 1 - i));
        carsWidth = std::max(carsWidth, _cars[i]->x() + carWidth);
    }
    _engine = add<TrainEngine>(page);
    _engine->setX(count == 0 ? 0 : carsWidth - ENGINE_OVERLAP);
    const scene::Rect size = bounds();
    setForcedSize(size.width, size.height);
    // Needs the engine's final x, so it follows the layout.
    setPivotX(_engine->x() + _engine->width() - PIVOT_BEHIND_FRONT);
    updateAvatar(avatar.value_or("archie"));
}

void Train::updateAvatar(const std::string& avatar) {
    _engine->updateAvatar(avatar);
}

void Train::updateMascotLocks(int stars) {
    for (const auto& car : _cars) {
        car->updateMascotLocks(stars);
    }
}

void Train::updateMascots(double deltaTime) {
    for (const auto& car : _cars) {
        car->updateMascots(deltaTime);
    }
}

void Train::update() {
    _engine->updateWheels(x());
    for (const auto& car : _cars) {
        car->updateWheels(x());
    }
}

scene::Point Train::smokePoint() const {
    // The chimney is 70 - 33 = 37 points ahead of the pivot, before scaling.
    return {x() + (PIVOT_BEHIND_FRONT - CHIMNEY_BEHIND_FRONT) * scaleX(), y() - pivotY() * scaleY()};
}

} // namespace controls::map
