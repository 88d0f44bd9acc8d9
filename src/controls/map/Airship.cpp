#include "controls/map/Airship.h"

namespace controls::map {

namespace {

constexpr double BOB_DEPTH = 10;
constexpr double BOB_TIME = 3;
constexpr double ARROW_Y = 120;
constexpr double LEFT_ARROW_X = 45;
/// The right arrow's distance from the airship's right edge.
constexpr double RIGHT_ARROW_INSET = 30;
constexpr double ARROW_TRAVEL = 10;
constexpr double ARROW_NARROWING = 0.9;
constexpr double ARROW_TIME = 0.5;
/// How far down the airship's picture the ship reaches; the rest is room below it.
constexpr double SHIP_HEIGHT = 155;

} // namespace

Airship::Airship(const zintar::display::PageAsset& page, std::string puzzleGroup, int id, std::string dialogueImage,
                 int dialogueComment, double center)
    : PuzzleButton(std::move(puzzleGroup), id, std::move(dialogueImage), dialogueComment, center) {
    _container = add<zintar::display::Sprite>();
    _container->setTouchable(true);
    _airship = _container->add<zintar::display::Image>(page["airship"]);
    _airship->setTouchable(true);
    // The arrows point at the airship from either side and take no touches.
    _leftArrow = _container->add<zintar::display::Image>(page["bonus_arrow"]);
    _leftArrow->setScaleX(-1);
    _leftArrow->setPosition(LEFT_ARROW_X, ARROW_Y);
    _rightArrow = _container->add<zintar::display::Image>(page["bonus_arrow"]);
    _rightArrow->setPosition(_airship->width() - RIGHT_ARROW_INSET, ARROW_Y);
    setTouchable(true);
    startMotions();
}

scene::Node* Airship::hitTest(scene::Point point) {
    return point.y <= _container->y() + SHIP_HEIGHT ? PuzzleButton::hitTest(point) : nullptr;
}

void Airship::startMotions() {
    tween(*_container, BOB_TIME).animate(scene::property::Y, BOB_DEPTH).setRepeat(scene::Tween::ENDLESS, true);
    tween(*_leftArrow, ARROW_TIME, scene::ease::in)
        .animate(scene::property::X, _leftArrow->x() + ARROW_TRAVEL)
        .animate(scene::property::SCALE_X, -ARROW_NARROWING)
        .setRepeat(scene::Tween::ENDLESS, true);
    tween(*_rightArrow, ARROW_TIME, scene::ease::in)
        .animate(scene::property::X, _rightArrow->x() - ARROW_TRAVEL)
        .animate(scene::property::SCALE_X, ARROW_NARROWING)
        .setRepeat(scene::Tween::ENDLESS, true);
}

} // namespace controls::map
