/*
 * Adds each line to a growing list and stores the whole list again.
 */
#include "foundation/logging/SharedObjectHandler.h"

#include "platform/Host.h"

#include <nlohmann/json.hpp>

namespace zintar::logging {

void SharedObjectHandler::handlePrint(const std::string& line) {
    _lines.push_back(line);
    const nlohmann::json record = {{"data", _lines}};
    // Invalid UTF-8 is replaced, where the default would throw out of a log call.
    const std::string text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    platform::host().store().write(_recordName, platform::asBytes(text));
}

} // namespace zintar::logging
