/*
 * Opens the platform's crash extension once, on construction, and passes error texts to it.
 */
#include "foundation/logging/Crasher.h"

#include "foundation/util/Error.h"
#include "platform/Host.h"

namespace com::mordaneco::crasher {

Crasher::Crasher(LogFunction logFunction)
    : _logFunction(std::move(logFunction)), _context(platform::host().extensions().open(platform::CRASHER_ID, "")) {
    if (!_context) {
        throw zintar::util::Error("No crasher implementation for this platform");
    }
    log("XX - startup");
}

void Crasher::crash(std::string_view error) {
    // If the native call does not return, this is the last line the crasher logs.
    log("XX - crash in");
    _context->call("crash", error);
    log("XX - crash out");
}

void Crasher::log(std::string_view text) const {
    // The function is optional, and calling an empty std::function throws.
    if (_logFunction) {
        _logFunction(text);
    }
}

} // namespace com::mordaneco::crasher
