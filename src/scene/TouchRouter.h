#pragma once

#include "scene/Touch.h"

#include <vector>

namespace scene {

/// Queues touches and sends each to the node that it concerns.
class TouchRouter {
public:
    /// For the next frame, where a press is hit-tested afresh. Touches that were received may be fed back in.
    void enqueue(TouchPhase phase, Point position);
    void enqueue(const Touch& touch) { enqueue(touch.phase, touch.position); }

    /// Sends what was queued before this call.
    void deliver(Node& stage);

private:
    void route(const Touch& touch, Node& stage);
    void retarget(const Touch& touch, Node* next);
    void dropDetachedTarget(const Node& stage);

    std::vector<Touch> _queue;
    std::vector<Touch> _delivering;
    /// The node pressed or, between presses, the one under the pointer.
    NodePtr _target;
    bool _pressed = false;
};

} // namespace scene
