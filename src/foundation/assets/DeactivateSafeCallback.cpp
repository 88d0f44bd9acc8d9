/*
 * Hands the call to the host's activation service in an installed application, and otherwise makes
 * it at once, before call() returns.
 */
#include "foundation/assets/DeactivateSafeCallback.h"

#include "platform/Host.h"

namespace zintar::display {

void DeactivateSafeCallback::call(std::function<void()> function) {
    platform::Host& host = platform::host();
    if (host.device().installed) {
        host.activation().whenActive(std::move(function));
    } else {
        function();
    }
}

} // namespace zintar::display
