/*
 * Turns touches into movement of a container inside a clipped box. hitTest steers touches to the
 * container, onTouch sorts them by phase, and the press, drag and release handlers feed _motion,
 * whose shown() is where the container is put. Slides advance only through update, which the owner
 * calls. _motion works from sizes that measure() hands it, so measure() runs before each drag,
 * move or update.
 */
#include "display/SwipeBox.h"

#include "scene/Engine.h"

namespace zintar::display {

using scene::Point;
using scene::Touch;
using scene::TouchPhase;

namespace {

/// The rest of this frame, and the next one, in which the replayed touches arrive.
constexpr int REPLAY_FRAMES = 2;
// Stands in for a press of no duration, so that the division in onRelease stays finite; the motion
// then cuts the speed to its maximum.
constexpr double SHORTEST_PRESS = 0.0001;

} // namespace

SwipeBox::SwipeBox(double width, double height, const SwipeTuning& tuning, bool passThroughTouches)
    : _passThroughTouches(passThroughTouches) {
    _motion.setTuning(tuning);
    setForcedSize(width, height);
    setClipRect(scene::Rect{0, 0, width, height});
    setTouchable(true);

    _container = add<Sprite>();
    // While the container takes no touches its controls are not hit, and hitTest hands the touch
    // to the container itself.
    _container->setTouchable(passThroughTouches);
    listen(*_container, scene::TOUCH, this, &SwipeBox::onTouch);
    listen(*this, ENTER_FRAME, this, &SwipeBox::onEnterFrame);
}

void SwipeBox::update(double deltaTime) {
    if (_motion.moving()) {
        measure();
        _motion.update(deltaTime);
        _container->setPosition(_motion.shown());
    }
}

void SwipeBox::moveTo(double x, double y, bool instant) {
    measure();
    // The motion holds the container's offset, hence the signs: to bring content point (0, 300) to
    // the corner, the container goes to (0, -300).
    _motion.moveTo({-x, -y}, instant);
    _container->setPosition(_motion.shown());
}

scene::Node* SwipeBox::hitTest(Point point) {
    if (Node* control = Sprite::hitTest(point)) {
        return control;
    }
    return boundsUnder({}).contains(point) ? _container.get() : nullptr;
}

void SwipeBox::onTouch(const scene::TouchEvent& event) {
    const Touch* touch = event.touchOn(*this);
    // Replayed touches pass through here too. Without this check they would count as a new press
    // and be replayed again.
    if (_ignoreFrames > 0 || !touch) {
        return;
    }
    if (touch->phase == TouchPhase::Began) {
        onPress(*touch);
    }
    // The rest of a touch whose beginning was ignored is dropped here.
    if (!_press) {
        return;
    }
    // Must come before the release is handled, since onRelease reads the front of _history.
    remember(*touch);
    if (touch->phase == TouchPhase::Moved) {
        onDrag(touch->positionIn(*this));
    } else if (touch->phase == TouchPhase::Ended) {
        onRelease(*touch);
    } else if (touch->phase == TouchPhase::Cancelled) {
        _press.reset();
        // With no velocity, the next update goes straight on to settling the content.
        _motion.release({});
    }
}

void SwipeBox::remember(const Touch& touch) {
    const auto isRecent = [&](const Touch& earlier) {
        return touch.timestamp - earlier.timestamp <= _motion.tuning().velocityWindow;
    };
    // The newest stays however old it is, since a velocity needs two touches.
    if (!_history.empty()) {
        // With a window of 0.1, touches at 1.00 and 1.05 and a new one at 1.30, the first goes and
        // the second stays.
        _history.erase(_history.begin(), std::find_if(_history.begin(), _history.end() - 1, isRecent));
    }
    _history.push_back(touch);
}

void SwipeBox::onPress(const Touch& touch) {
    _press = touch;
    _dragStart.reset();
    _history.clear();
    _motion.press();
}

void SwipeBox::onDrag(Point point) {
    if (!_dragStart) {
        if ((point - _press->positionIn(*this)).length() <= _motion.tuning().dragThreshold) {
            return;
        }
        // Offsets count from here, not from the press, so the content does not jump by the
        // threshold. With a threshold of 10, a press at 100 and a move to 112 give offset 0; a
        // further move to 120 gives 8.
        _dragStart = point;
        if (_passThroughTouches) {
            bubbleEvent(TOUCH_CANCELLED);
        }
    }
    measure();
    _motion.drag(point - *_dragStart);
    _container->setPosition(_motion.shown());
}

void SwipeBox::onRelease(const Touch& touch) {
    if (!_dragStart && !_passThroughTouches) {
        replayTap(touch);
    }
    // The way is that of the last moments but the time that of the whole press, so a long drag ends gently.
    const Point way = touch.positionIn(*this) - _history.front().positionIn(*this);
    const double duration = touch.timestamp - _press->timestamp;
    _motion.release(way * (1 / (duration == 0 ? SHORTEST_PRESS : duration)));
    _press.reset();
}

void SwipeBox::replayTap(const Touch& release) {
    // The controls must be touchable by the time the queued touches are routed. onEnterFrame takes
    // this back when the count runs out.
    _container->setTouchable(true);
    _ignoreFrames = REPLAY_FRAMES;
    scene::TouchRouter& touches = scene::Engine::current().touches();
    touches.enqueue(*_press);
    touches.enqueue(release);
}

void SwipeBox::onEnterFrame() {
    // A box that passes touches through never sets the count, so it leaves here each time and its
    // container stays touchable.
    if (_ignoreFrames <= 0) {
        return;
    }
    --_ignoreFrames;
    if (_ignoreFrames == 0) {
        _container->setTouchable(false);
    }
}

void SwipeBox::measure() {
    const scene::Rect content = _container->bounds();
    _motion.setSizes({width(), height()}, {content.width, content.height});
}

} // namespace zintar::display
