/*
 * Holds the one logger in an optional that is filled by initialize and emptied by dispose; using
 * it outside that span throws.
 */
#include "foundation/logging/Logging.h"

#include "foundation/util/Error.h"

#include <optional>

namespace zintar::logging {

namespace {
std::optional<Logger> current;
}

void Logging::initialize(bool storeHistory) {
    current.emplace(storeHistory);
}

void Logging::dispose() {
    current.reset();
}

Logger& Logging::logger() {
    if (!current) {
        throw util::Error("Logging is not initialized");
    }
    return *current;
}

} // namespace zintar::logging
