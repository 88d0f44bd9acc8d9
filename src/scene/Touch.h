#pragma once

#include "scene/Node.h"

namespace scene {

enum class TouchPhase {
    /// The pointer moves without a press.
    Hover,
    Began,
    Moved,
    Ended,
    /// The press is over without a release, as when the window loses the focus. It must not count as a click.
    Cancelled,
};

/// The state of the one touch point.
struct Touch {
    TouchPhase phase = TouchPhase::Hover;
    /// In the stage's space.
    Point position;
    /// Seconds on the host's clock.
    double timestamp = 0;

    Point positionIn(const Node& space) const { return space.globalToLocal(position); }
};

/// The datum of TOUCH. A press stays with the node on which it began; a node that the pointer has just left gets one
/// more event, whose touch is on some other node.
class TouchEvent {
public:
    TouchEvent(const Touch& touch, Node* touched) : _touch(touch), _touched(touched) {}

    /// The touch if it is on the node or one below it, else none.
    const Touch* touchOn(const Node& node) const { return _touched && node.contains(*_touched) ? &_touch : nullptr; }
    const Touch* touchOn(const Node& node, TouchPhase phase) const {
        return _touch.phase == phase ? touchOn(node) : nullptr;
    }

    /// The touch, wherever it is.
    const Touch& touch() const { return _touch; }
    /// None once the pointer has left the stage.
    Node* touched() const { return _touched; }

private:
    Touch _touch;
    Node* _touched;
};

/// Bubbles from the node touched.
inline constexpr EventType<TouchEvent> TOUCH{"touch"};

} // namespace scene
