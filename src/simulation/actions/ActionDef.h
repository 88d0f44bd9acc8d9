#pragma once

#include <variant>
#include <vector>

namespace simulation {

struct BubbleType;

/// "queue_bubbles": puts chosen bubbles into the cannon.
struct QueueBubblesAction {
    std::vector<const BubbleType*> bubbles;
};

/// "send_bubbles": sends `min` to `max` bubbles to the board's current target.
struct SendBubblesAction {
    int min = 0;
    int max = 0;
};

/// "show_aim_lines": while it runs, the board may show this many legs of the aim.
struct ShowAimLinesAction {
    int maxLines = 0;
    int seconds = 0;
};

/// One thing that an ability, or a bubble that is hit or destroyed, sets off.
using ActionDef = std::variant<QueueBubblesAction, SendBubblesAction, ShowAimLinesAction>;

} // namespace simulation
