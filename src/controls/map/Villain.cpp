/*
 * Assembles the cart, the trolley and the figure in order of depth, then derives all their motion
 * from x. No time is involved: while x stands still, so do the wheels and the figure. The two back
 * wheels are added before the trolley and the two front ones after the figure, so the trolley is
 * drawn between them.
 */
#include "controls/map/Villain.h"

#include "platform/Host.h"

#include <cmath>

namespace controls::map {

namespace {

constexpr double WHEEL_DIAMETER = 16;
/// The cart's one wheel, as its picture expects; the rail is at y 88, as under the train.
constexpr scene::Point CART_WHEEL{40, 80};
/// The pump trolley overlaps the cart's right end.
constexpr scene::Point PLATFORM_PLACE{78, 62};
/// The trolley's deck, on which the Baron stands.
constexpr double DECK_Y = PLATFORM_PLACE.y + 6;
// The far wheels sit 5 points further right and 2 higher than the near ones, whose hubs at 80 with
// a radius of 8 touch the rail at 88.
constexpr std::array<scene::Point, 2> BACK_WHEELS{{{PLATFORM_PLACE.x + 18, 78}, {PLATFORM_PLACE.x + 64, 78}}};
constexpr std::array<scene::Point, 2> FRONT_WHEELS{{{PLATFORM_PLACE.x + 13, 80}, {PLATFORM_PLACE.x + 59, 80}}};

std::string frameName(int frame) {
    return "villain_frame_" + std::to_string(frame);
}

} // namespace

Villain::Villain(const zintar::display::PageAsset& page) : _page(page) {
    setTouchable(false);
    const auto addWheel = [&](scene::Point place) {
        auto wheel = add<controls::Gear>(page["train_wheel_front"], WHEEL_DIAMETER, platform::random());
        wheel->setPosition(place);
        _wheels.push_back(std::move(wheel));
    };
    add<zintar::display::Image>(page["villain_cart"]);
    addWheel(CART_WHEEL);
    for (const scene::Point place : BACK_WHEELS) {
        addWheel(place);
    }
    add<zintar::display::Image>(page["villain_platform"])->setPosition(PLATFORM_PLACE);
    _figure = add<zintar::display::Image>(page[frameName(_animationFrame)]);
    // Set once from the first frame's height; later frames keep this place.
    _figure->setPosition(PLATFORM_PLACE.x, DECK_Y - _figure->height());
    for (const scene::Point place : FRONT_WHEELS) {
        addWheel(place);
    }
}

void Villain::update() {
    for (const auto& wheel : _wheels) {
        wheel->positionalRotation(x());
    }
    const double cycle = FRAME_STEP_DISTANCE * FRAME_COUNT;
    // The absolute value keeps the frame in range for a negative x too.
    const int distance = static_cast<int>(std::abs(std::fmod(x(), cycle)));
    // A frame lasts 13 points of a cycle of 39: x = 30 gives 30 / 13 = 2 whole steps, so frame 3,
    // and x = 40 is back at frame 1.
    const int frame = 1 + std::min(FRAME_COUNT - 1, static_cast<int>(distance / FRAME_STEP_DISTANCE));
    // The texture is looked up only when the frame changes.
    if (frame != _animationFrame) {
        _animationFrame = frame;
        _figure->setTexture(_page[frameName(frame)]);
    }
}

} // namespace controls::map
