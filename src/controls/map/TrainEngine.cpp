#include "controls/map/TrainEngine.h"

#include "platform/Host.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr double BACK_WHEEL_DIAMETER = 27;
constexpr double FRONT_WHEEL_DIAMETER = 16;
/// Under the two arches of the engine's front picture; the rail is at y 88.
constexpr std::array<double, 2> BACK_WHEEL_X{20.5, 53.5};
constexpr std::array<double, 2> FRONT_WHEEL_X{86, 104};
constexpr double RAIL_Y = 88;
/// The rod's crank pins turn at this distance from the hubs.
constexpr double CRANK_RADIUS = 5;
/// The middle of the rod's first pin within its picture.
constexpr scene::Point ROD_PIN{4, 4};
/// The driver stands in the cab, looking out of its window.
constexpr scene::Point DRIVER_PLACE{8, 6};

} // namespace

TrainEngine::TrainEngine(const zintar::display::PageAsset& page) : _page(page) {
    setTouchable(false);
    _driverTexture = "train_male";
    _driver = add<zintar::display::Image>(page[_driverTexture]);
    _driver->setPosition(DRIVER_PLACE);
    add<zintar::display::Image>(page["train_engine_back"]);
    const auto addWheels = [&](const std::array<double, 2>& xs, const char* texture, double diameter) {
        for (const double x : xs) {
            auto wheel = add<controls::Gear>(page[texture], diameter, platform::random());
            wheel->setPosition(x, RAIL_Y - diameter / 2);
            _wheels.push_back(std::move(wheel));
        }
    };
    addWheels(BACK_WHEEL_X, "train_wheel_back", BACK_WHEEL_DIAMETER);
    addWheels(FRONT_WHEEL_X, "train_wheel_front", FRONT_WHEEL_DIAMETER);
    add<zintar::display::Image>(page["train_engine_front"]);
    _rod = add<zintar::display::Image>(page["train_wheel_bar"]);
    _rodRest = {BACK_WHEEL_X[0] - ROD_PIN.x, RAIL_Y - BACK_WHEEL_DIAMETER / 2 - ROD_PIN.y};
    updateWheels(0);
}

void TrainEngine::updateAvatar(const std::string& avatar) {
    _driverTexture = avatar == "edith" ? "train_female" : "train_male";
    _driver->setTexture(_page[_driverTexture]);
    _driver->fitToTexture();
}

void TrainEngine::updateWheels(double position) {
    for (const auto& wheel : _wheels) {
        wheel->positionalRotation(position);
    }
    const double angle = _wheels.front()->getRotation();
    _rod->setPosition(_rodRest.x + CRANK_RADIUS * std::sin(angle), _rodRest.y - CRANK_RADIUS * std::cos(angle));
}

} // namespace controls::map
