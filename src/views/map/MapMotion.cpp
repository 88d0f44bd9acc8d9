#include "views/map/MapMotion.h"

#include "app/Config.h"

#include <algorithm>
#include <cmath>

namespace views::map {

namespace {

using app::Config;

constexpr double VILLAIN_DISTANCE_PORTRAIT = 740;
/// In landscape the villain waits this far beyond the stage's right edge from a centred target, out of view: 490 ahead
/// of it on a stage 800 wide, and further on a wider one, where that would leave him cut by the edge.
constexpr double VILLAIN_BEYOND_EDGE = 90;
constexpr double TRAIN_DELAY_PORTRAIT = 1.2;
constexpr double TRAIN_DELAY_LANDSCAPE = 0.5;
/// The narrowest stage that the train's jump is measured against.
constexpr double MIN_SPAN = 390;
constexpr double JUMP_BEHIND = 200;
constexpr double JUMP_AHEAD = 165;
constexpr double AIRSHIP_HOVER = 30;
/// The least room between the standing train and the stage's edge.
constexpr double TRAIN_EDGE_MARGIN = 6;

} // namespace

MapMotion::MapMotion(display::Sprite& owner)
    : _owner(owner),
      _villainDistance(Config::isPortraitMode() ? VILLAIN_DISTANCE_PORTRAIT
                                                : Config::stageWidth() / 2 + VILLAIN_BEYOND_EDGE) {}

double MapMotion::trainTarget(const controls::map::PuzzleSign& sign) const {
    const double place = Config::isPortraitMode() ? sign.getCenter() + TRAIN_CENTER_OFFSET : sign.x();
    const controls::map::Train* train = _pieces.train;
    if (!train || !train->parent()) {
        return place;
    }
    // A long train at a stop's first sign would leave its cars beyond the stage's left edge (or its engine beyond the
    // right one, on a stage too narrow for the row of signs), so it stops where the whole of it is seen once the map
    // has centred on the stop.
    const scene::Rect box = train->getBounds(train->parent());
    const double behind = train->x() - box.x;
    const double ahead = box.right() - train->x();
    const double left = sign.getCenter() - Config::stageWidth() / 2 + TRAIN_EDGE_MARGIN;
    const double right = sign.getCenter() + Config::stageWidth() / 2 - TRAIN_EDGE_MARGIN;
    if (behind + ahead > right - left) {
        return place;
    }
    return std::clamp(place, left + behind, right - ahead);
}

bool MapMotion::isTrainMoving() const {
    return _trainTween && !_trainTween->isComplete();
}

void MapMotion::moveTrain(double position, double time, scene::Easing easing) {
    controls::map::Train* train = _pieces.train;
    if (!train || _trainTarget == position) {
        return;
    }
    if (_trainTween) {
        _trainTween->cancel();
    }
    if (time < 0) {
        // A far target is reached by a jump to just off the stage and a short run in.
        const double span = std::max(MIN_SPAN, Config::stageWidth());
        const double offset = train->x() < position ? -(span / 2) - JUMP_BEHIND : span / 2 + JUMP_AHEAD;
        double distance = std::abs(train->x() - position);
        if (distance > std::abs(offset)) {
            train->setX(position + offset);
            distance = std::abs(offset);
            easing = scene::ease::out;
        }
        time = distance / TRAIN_SPEED;
    }
    const double delay = time == 0 ? 0 : (Config::isPortraitMode() ? TRAIN_DELAY_PORTRAIT : TRAIN_DELAY_LANDSCAPE);
    _trainTarget = position;
    _owner.tween(_trainTween, *train, time, easing)
        .animate(scene::property::X, position)
        .setDelay(delay)
        .onUpdate([this, train] {
            train->update();
            if (_smoke) {
                _smoke(train->smokePoint());
            }
        });
}

void MapMotion::moveVillain(double position, double time, scene::Easing easing) {
    controls::map::Villain* villain = _pieces.villain;
    if (!villain || (time > 0 && (position == _villainTarget || _hard))) {
        return;
    }
    _villainTarget = position;
    if (_villainTween) {
        _villainTween->cancel();
    }
    const double goal = position + _villainDistance;
    if (villain->x() >= goal) {
        return;
    }
    if (time <= 0) {
        villain->setX(goal);
        villain->update();
        return;
    }
    _owner.tween(_villainTween, *villain, time, easing).animate(scene::property::X, goal).onUpdate([villain] {
        villain->update();
    });
}

void MapMotion::moveAirship(double position, double time, scene::Easing easing) {
    controls::map::Airship* airship = _pieces.airship;
    if (!airship || (time > 0 && position == _airshipTarget)) {
        return;
    }
    _airshipTarget = position;
    _owner.tween(_airshipTween, *airship, time, easing)
        .moveTo(position - airship->width() / 2, -AIRSHIP_HOVER - airship->height());
}

void MapMotion::centerMap(double position, double time, Callback callback, scene::Easing easing) {
    stopMap();
    moveMapX(Config::stageWidth() / 2 - position, time, std::move(callback), easing);
}

void MapMotion::moveMapX(double position, double time, Callback callback, scene::Easing easing) {
    display::ParallaxMap* map = _pieces.map;
    if (!map) {
        return;
    }
    if (time > 0 && map->currentX != position) {
        updateSignVisibility(map->currentX, position);
        _scrolling = true;
        _owner.tween(_mapTween, *map, time, easing)
            .animate(map->currentX, position)
            .onUpdate([this] { applyMap(); })
            .onComplete([this, position, callback = std::move(callback)] {
                _scrolling = false;
                updateSignVisibility(position, position);
                if (callback) {
                    callback();
                }
            });
        return;
    }
    stopMap();
    map->currentX = position;
    applyMap();
    updateSignVisibility(position, position);
    if (callback) {
        callback();
    }
}

void MapMotion::applyMap() {
    _pieces.map->update(0);
    if (_crowd) {
        _crowd->xPos(_pieces.map->currentX);
    }
}

void MapMotion::updateSignVisibility(double x1, double x2) {
    if (!_signs || _signs->empty()) {
        return;
    }
    const double a = std::abs(x1);
    const double b = std::abs(x2);
    const double from = std::min(a, b) - _signs->front()->width();
    const double to = std::max(a, b) + Config::stageWidth();
    for (const auto& sign : *_signs) {
        sign->setVisible(sign->x() >= from && sign->x() <= to);
    }
}

bool MapMotion::atLeftEnd() const {
    return !_pieces.map || _pieces.map->x() == 0;
}

void MapMotion::stopMap() {
    if (_mapTween) {
        _mapTween->cancel();
    }
    _scrolling = false;
}

void MapMotion::forgetTargets() {
    _trainTarget.reset();
    _villainTarget = NO_TARGET;
    _airshipTarget = NO_TARGET;
}

} // namespace views::map
