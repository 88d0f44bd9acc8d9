/*
 * Checks conditions and burns time for a developer, relying on the host's device flags and
 * millisecond clock.
 */
#include "foundation/util/Debug.h"

#include "foundation/util/Error.h"
#include "foundation/util/Numbers.h"
#include "platform/Host.h"

namespace zintar::util {

void Debug::assertThat(bool expr, std::string_view message) {
    if (!platform::host().device().debugBuild) {
        throw Error("Please place asserts in debug-only code");
    }
    if (!expr) {
        throw Error(std::string(message));
    }
}

void Debug::sleep(double seconds) {
    // Fractions of a millisecond are dropped, so 0.0015 seconds waits for 1.
    const std::int64_t end = platform::milliseconds() + toInt(seconds * 1000);
    while (platform::milliseconds() < end) {
    }
}

} // namespace zintar::util
