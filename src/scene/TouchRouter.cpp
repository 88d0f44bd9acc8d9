/*
 * Collects touches between frames and sends them as events to one target node. A hover or a new
 * press picks the target by hit test, and the rest of the press stays with it wherever the pointer
 * goes.
 */
#include "scene/TouchRouter.h"

#include "platform/Host.h"
#include "platform/Media.h"
#include "platform/Window.h"

#include <utility>

namespace scene {

void TouchRouter::enqueue(TouchPhase phase, Point position) {
    // A fast mouse reports many moves in a frame, of which only the last matters.
    const bool isMove = phase == TouchPhase::Hover || phase == TouchPhase::Moved;
    // Only neighbours of the same phase merge: Moved, Moved, Ended leaves the later Moved and the
    // Ended.
    if (isMove && !_queue.empty() && _queue.back().phase == phase) {
        _queue.pop_back();
    }
    _queue.push_back({phase, position, static_cast<double>(platform::milliseconds()) / 1000});
}

void TouchRouter::deliver(Node& stage) {
    _delivering.clear();
    // Listeners may enqueue during delivery. The swap sends those touches to the next call and
    // keeps the loop's vector unchanged.
    std::swap(_delivering, _queue);
    for (const Touch& touch : _delivering) {
        dropDetachedTarget(stage);
        route(touch, stage);
    }
    dropDetachedTarget(stage);
}

void TouchRouter::route(const Touch& touch, Node& stage) {
    const bool continuesPress = touch.phase != TouchPhase::Hover && touch.phase != TouchPhase::Began;
    if (!continuesPress) {
        retarget(touch, stage.pick(touch.position));
    }
    // Runs after retarget, which needs the old value to see an interrupted press. The old value
    // also lets Ended through, although it clears the flag.
    const bool wasPressed =
        std::exchange(_pressed, touch.phase == TouchPhase::Began || (_pressed && touch.phase == TouchPhase::Moved));
    if (_target && (wasPressed || !continuesPress)) {
        _target->bubbleEvent(TOUCH, TouchEvent(touch, _target.get()));
    }
    if (touch.phase == TouchPhase::Cancelled) {
        retarget(touch, nullptr);
    }
}

void TouchRouter::retarget(const Touch& touch, Node* next) {
    // Holds the old node alive while its events bubble.
    const NodePtr left = std::exchange(_target, next ? next->shared_from_this() : nullptr);
    if (!left) {
        return;
    }
    if (_pressed) {
        // Touches that were fed back in can interrupt a press.
        left->bubbleEvent(TOUCH, TouchEvent({TouchPhase::Cancelled, touch.position, touch.timestamp}, left.get()));
    }
    if (left != _target) {
        left->bubbleEvent(TOUCH, TouchEvent({TouchPhase::Hover, touch.position, touch.timestamp}, next));
    }
}

void TouchRouter::dropDetachedTarget(const Node& stage) {
    if (_target && !stage.contains(*_target)) {
        _target = nullptr;
        platform::media().window.setCursor(platform::Cursor::Auto);
    }
}

} // namespace scene
