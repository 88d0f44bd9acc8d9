/*
 * Draws a car as layers and seats its mascots between them. The order of the add calls is the
 * order of depth: back picture, back row, front row, wheels, front picture, so the car's side
 * hides the mascots' feet. Afterwards the car only shows or hides its mascots by stars, animates
 * them and rolls its wheels.
 */
#include "controls/map/TrainCar.h"

#include "platform/Host.h"

namespace controls::map {

namespace {

constexpr std::size_t FRONT_SEATS = 4;
constexpr double SEAT_STEP = 19;
/// The middle of the rightmost front seat; the back row sits half a seat further left.
constexpr double FRONT_SEAT_X = 74;
constexpr double BACK_SEAT_X = FRONT_SEAT_X - SEAT_STEP / 2;
/// Where the mascots' feet are: the front row sinks deeper behind the car's side.
constexpr double FRONT_FEET_Y = 64;
constexpr double BACK_FEET_Y = 57;
constexpr double WHEEL_DIAMETER = 16;
constexpr std::array<double, 2> WHEEL_X{22, 74};
/// The rail is at y 88.
constexpr double WHEEL_HUB_Y = 80;

} // namespace

TrainCar::TrainCar(const zintar::display::PageAsset& page, std::span<const MascotRecord> mascots) {
    setTouchable(true);
    add<zintar::display::Image>(page["train_car_back"]);
    const auto backRow = add<zintar::display::Sprite>();
    const auto frontRow = add<zintar::display::Sprite>();
    backRow->setTouchable(true);
    frontRow->setTouchable(true);
    // Entries past the last seat are ignored.
    for (std::size_t i = 0; i < std::min(mascots.size(), SEATS); ++i) {
        const bool front = i < FRONT_SEATS;
        const std::size_t seat = front ? i : i - FRONT_SEATS;
        zintar::display::Sprite& row = front ? *frontRow : *backRow;
        auto mascot = row.add<MascotTiny>(page[mascots[i].smallImage], mascots[i].stars);
        // Seats fill from right to left: the front row at 74, 55, 36 and 17, the back row at 64.5,
        // 45.5 and 26.5, so the back mascots look out between the front ones.
        const double seatX = (front ? FRONT_SEAT_X : BACK_SEAT_X) - SEAT_STEP * static_cast<double>(seat);
        // The position is the picture's top left corner, so half the width and the full height are
        // taken off to centre it on the seat with its feet on the line.
        mascot->setPosition(seatX - mascot->width() / 2, (front ? FRONT_FEET_Y : BACK_FEET_Y) - mascot->height());
        _mascots.push_back(std::move(mascot));
    }
    for (const double x : WHEEL_X) {
        auto wheel = add<controls::Gear>(page["train_wheel_front"], WHEEL_DIAMETER, platform::random());
        wheel->setPosition(x, WHEEL_HUB_Y);
        _wheels.push_back(std::move(wheel));
    }
    add<zintar::display::Image>(page["train_car_front"]);
}

void TrainCar::updateMascotLocks(int stars) {
    for (const auto& mascot : _mascots) {
        // A mascot shows as soon as the count equals its own stars, and hides again if a lower
        // count is passed.
        mascot->setVisible(mascot->stars() <= stars);
    }
}

void TrainCar::updateMascots(double deltaTime) {
    for (const auto& mascot : _mascots) {
        mascot->update(deltaTime);
    }
}

void TrainCar::updateWheels(double position) {
    for (const auto& wheel : _wheels) {
        wheel->positionalRotation(position);
    }
}

} // namespace controls::map
