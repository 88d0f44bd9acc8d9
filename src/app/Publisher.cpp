/*
 * Holds the bus in an optional, so references from instance() die with dispose().
 */
#include "app/Publisher.h"

#include <optional>

namespace app {

namespace {
std::optional<zintar::pubsub::Publisher> bus;
}

zintar::pubsub::Publisher& Publisher::instance() {
    return bus ? *bus : bus.emplace();
}

void Publisher::dispose() {
    bus.reset();
}

} // namespace app
