/*
 * Callbacks run inside set() itself: first the watchers whose tickets live, then, on activation,
 * the functions held back while inactive.
 */
#include "platform/Activation.h"

#include <utility>

namespace platform {

void Activation::set(bool active) {
    if (active == _active) {
        return;
    }
    _active = active;
    // Looping over a copy lets a callback call watch(), which changes the list; checking each stub
    // in turn still silences a ticket dropped meanwhile.
    for (const Watcher& watcher : std::vector(_watchers)) {
        if (!watcher.stub.expired()) {
            watcher.onChange(active);
        }
    }
    if (active) {
        for (const auto& function : std::exchange(_held, {})) {
            function();
        }
    }
}

void Activation::whenActive(std::function<void()> function) {
    if (_active) {
        function();
    } else {
        _held.push_back(std::move(function));
    }
}

Ticket Activation::watch(std::function<void(bool)> onChange) {
    std::erase_if(_watchers, [](const Watcher& watcher) { return watcher.stub.expired(); });
    Ticket ticket = Ticket::issue();
    _watchers.push_back({ticket.stub(), std::move(onChange)});
    return ticket;
}

} // namespace platform
