/*
 * Each host takes over a global pointer and its destructor puts the previous one back, so hosts
 * must be destroyed in reverse order of creation.
 */
#include "platform/Host.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {
Host* current = nullptr;
}

Host::Host() : _previous(std::exchange(current, this)) {}

Host::~Host() {
    current = _previous;
}

void Host::pump() {
    deliverCompletions();
    _timers.fireDue(static_cast<double>(clock().milliseconds()));
}

Host& host() {
    if (!current) {
        throw std::logic_error("No platform host exists");
    }
    return *current;
}

double random() {
    return host().random().next();
}

std::int64_t milliseconds() {
    return host().clock().milliseconds();
}

} // namespace platform
