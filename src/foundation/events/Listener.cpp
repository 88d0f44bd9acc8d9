/*
 * Makes lambda identities distinct by a running number under a null owner.
 */
#include "foundation/events/Listener.h"

namespace zintar::events {

ListenerId ListenerId::unique() {
    static std::size_t serial = 0;
    ListenerId id;
    id._member[0] = ++serial;
    return id;
}

} // namespace zintar::events
