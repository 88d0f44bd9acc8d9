#pragma once

#include "platform/Ticket.h"

#include <functional>
#include <vector>

namespace platform {

/// Whether an installed application is in front. The window sets it; any other program stays active.
class Activation {
public:
    bool active() const { return _active; }

    /// Tells the watchers, oldest first, when this is a change.
    void set(bool active);

    Ticket watch(std::function<void(bool active)> onChange);

    /// Calls the function now if active, else after the watchers have heard of the next activation.
    void whenActive(std::function<void()> function);

private:
    struct Watcher {
        Ticket::Stub stub;
        std::function<void(bool)> onChange;
    };

    bool _active = true;
    std::vector<Watcher> _watchers;
    std::vector<std::function<void()>> _held;
};

} // namespace platform
