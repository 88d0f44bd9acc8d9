/*
 * Computes where the content of a swipe box stands, as an offset that runs from 0 down to each
 * range's min. A press leads to Touching, a release to Sliding, and a slide that has become slow
 * enough to Anchoring, which glides to a target and ends in Idle. _position is the raw offset on
 * which the sums are done; _shown is what the user sees, with movement past an edge damped and
 * limited. Sizes must be set before anything moves, since the ranges depend on them.
 */
#include "display/SwipeMotion.h"

#include <algorithm>
#include <cmath>

namespace zintar::display {

using scene::Point;

namespace {

/// Unlike std::clamp this allows crossed limits, which content smaller than the box has; the upper one wins.
double held(double value, double low, double high) {
    // With a low of 100 and a high of 0, every value comes out as 0.
    return std::min(std::max(value, low), high);
}

/// A slide stops; it never turns back.
double limitBraking(double change, double velocity, bool atEndOfBuffer) {
    // At velocity 10 a change of -15 becomes -10, which leaves exactly 0.
    return atEndOfBuffer || std::abs(change) > std::abs(velocity) ? -velocity : change;
}

} // namespace

SwipeTuning SwipeTuning::read(const config::ConfigNode& cfg) {
    return {
        .velocityMax = cfg["velocity_max"].number(),
        .velocityWindow = cfg["velocity_window"].number(),
        .verticalBuffer = cfg["vertical_buffer"].number(),
        .horizontalBuffer = cfg["horizontal_buffer"].number(),
        .deceleration = cfg["deceleration"].number(),
        .edgeExtraDeceleration = cfg["edge_extra_deceleration"].number(),
        .anchorAcceleration = cfg["anchor_acceleration"].number(),
        .anchorMaxSpeed = cfg["anchor_max_speed"].number(),
        .anchorInitiateSpeed = cfg["anchor_initiate_speed"].number(),
        .dragThreshold = cfg["drag_threshold"].number(),
    };
}

double SwipeMotion::Range::overshoot(double position) const {
    // With a min of -300, position 20 gives 20, -340 gives 40 and -100 gives 0.
    return std::max(position, 0.0) + std::max(min - position, 0.0);
}

double SwipeMotion::Range::show(double position, bool rubberBand) const {
    // With a buffer of 50 and a box of 200, give is 0.25: a position of 40 past the edge shows as
    // 10, and a pull of the whole box length just fills the buffer. The box size must not be zero.
    const double give = buffer / boxSize;
    if (rubberBand && position > 0) {
        position *= give;
    }
    if (rubberBand && position < min) {
        position = min + (position - min) * give;
    }
    return std::max(std::min(position, buffer), min - buffer);
}

std::optional<double> SwipeMotion::Range::wayBack(double position) const {
    if (position > 0) {
        return 0.0;
    }
    // No value means that this axis is within its range and may rest where it is.
    return position < min ? std::optional(min) : std::nullopt;
}

void SwipeMotion::setSizes(Point box, Point content) {
    _box = box;
    _content = content;
}

void SwipeMotion::press() {
    _state = State::Touching;
    // Drag offsets are added to this raw position, not to the shown one, so content caught beyond
    // an edge does not jump.
    _pressedAt = _position;
    _velocity = {};
}

void SwipeMotion::drag(Point offset) {
    // A moveTo that is not instant switches to Anchoring even during a touch; drags then do
    // nothing until the next press.
    if (_state == State::Touching) {
        move(_pressedAt + offset);
    }
}

void SwipeMotion::release(Point velocity) {
    const double speed = velocity.length();
    // Both axes shrink by one factor, which keeps the direction: with a maximum of 500, (600, 800)
    // becomes (300, 400).
    _velocity = speed > _tuning.velocityMax ? velocity * (_tuning.velocityMax / speed) : velocity;
    _state = State::Sliding;
}

void SwipeMotion::moveTo(Point position, bool instant) {
    const Point goal{held(position.x, rangeX().min, 0), held(position.y, rangeY().min, 0)};
    if (instant) {
        move(goal);
        return;
    }
    _targetX = goal.x;
    _targetY = goal.y;
    beginAnchoring();
}

void SwipeMotion::update(double deltaTime) {
    // slide() divides by the speed, so it must not run at zero velocity. The steps follow on from
    // each other, so one update can end a slide, choose a target and begin the glide.
    if (moving() && _velocity != Point{}) {
        slide(deltaTime);
    }
    if (_state == State::Sliding && (_velocity == Point{} || _velocity.length() <= _tuning.anchorInitiateSpeed)) {
        chooseTarget();
        beginAnchoring();
    }
    if (_state == State::Anchoring) {
        glide(deltaTime);
    }
}

void SwipeMotion::move(Point position, bool rubberBand) {
    _position = position;
    _shown = {rangeX().show(position.x, rubberBand), rangeY().show(position.y, rubberBand)};
}

void SwipeMotion::slide(double deltaTime) {
    const double overshoot = rangeX().overshoot(_position.x) + rangeY().overshoot(_position.y);
    // An overshoot on either axis brakes both. With a deceleration of 1000, an extra of 20 and an
    // overshoot of 30, the strength is 1600.
    const double strength = _tuning.deceleration + overshoot * _tuning.edgeExtraDeceleration;
    // The braking points against the movement: velocity (30, 40), strength 100 and a step of 0.1
    // give (-6, -8).
    const Point braking = _velocity * (-deltaTime * strength / _velocity.length());
    const Point change{limitBraking(braking.x, _velocity.x, _position.x == _tuning.horizontalBuffer),
                       limitBraking(braking.y, _velocity.y, _position.y == _tuning.verticalBuffer)};
    // Half the change gives the mean velocity of the step, so this must come before _velocity is
    // updated. Velocity 100, change -20 and a step of 0.1 move the content by 9.
    move(_position + (_velocity + change * 0.5) * deltaTime);
    _velocity = _velocity + change;
}

void SwipeMotion::chooseTarget() {
    if (_anchors.empty()) {
        _targetX = rangeX().wayBack(_position.x);
        _targetY = rangeY().wayBack(_position.y);
        return;
    }
    const Point nearest =
        std::ranges::min(_anchors, {}, [this](Point anchor) { return (anchor - _position).length(); });
    // An anchor out of reach is replaced by the edge: with a min of -300, one at -350 gives -300.
    _targetX = rangeX().wayBack(nearest.x).value_or(nearest.x);
    _targetY = rangeY().wayBack(nearest.y).value_or(nearest.y);
}

// The targets must be set before this is called. Only the raw position is pulled in here; _shown
// follows with the next move.
void SwipeMotion::beginAnchoring() {
    // However far the drag went, the way back is short.
    _position = {held(_position.x, -_content.x, _box.x), held(_position.y, -_content.y, _box.y)};
    _anchorSpeed = 0;
    _state = State::Anchoring;
}

void SwipeMotion::glide(double deltaTime) {
    // An axis without a target takes its own position as the goal and so adds nothing to the
    // distance.
    const Point goal{_targetX.value_or(_position.x), _targetY.value_or(_position.y)};
    const double distance = (goal - _position).length();
    if (distance == 0) {
        _state = State::Idle;
        return;
    }
    // The speed builds up from zero: with an acceleration of 500 and steps of 0.1, the first step
    // runs at 50 and covers 5.
    _anchorSpeed = std::min(_anchorSpeed + _tuning.anchorAcceleration * deltaTime, _tuning.anchorMaxSpeed);
    const double step = _anchorSpeed * deltaTime;
    // The last step lands exactly on the goal instead of passing it, and without the rubber band,
    // so the goal is shown undamped.
    if (step >= distance) {
        move(goal, false);
        _state = State::Idle;
    } else {
        move(_position + (goal - _position) * (step / distance));
    }
}

} // namespace zintar::display
