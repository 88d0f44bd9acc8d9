/*
 * Joins tagged words into one line, stores it if the history is kept, and passes it to the
 * handlers in the order they were added.
 */
#include "foundation/logging/Logger.h"

#include "foundation/util/Error.h"

#include <fmt/format.h>

namespace zintar::logging {

void Logger::enableTag(const std::string& name, bool enabled) {
    // Without this check, operator[] would create the missing tag.
    if (_tags.contains(name)) {
        _tags[name] = enabled;
    }
}

void Logger::print(const std::string& tag, const std::vector<std::string>& words) {
    const auto enabled = _tags.find(tag);
    if (enabled == _tags.end()) {
        throw util::Error("Bad tag: " + tag);
    }
    if (!enabled->second || words.empty()) {
        return;
    }
    const std::string line = fmt::format("[{}] {}", tag, fmt::join(words, " "));
    if (_storeHistory) {
        _history.push_back(line);
    }
    // Goes by index up to the starting count, so a handler may add another one during the call.
    for (std::size_t i = 0, count = _handlers.size(); i < count; ++i) {
        _handlers[i]->handlePrint(line);
    }
}

void Logger::addHandler(std::unique_ptr<Handler> handler) {
    Handler& added = *_handlers.emplace_back(std::move(handler));
    // Replays a copy, since a handler that prints meanwhile would grow _history.
    for (const std::string& line : std::vector(_history)) {
        added.handlePrint(line);
    }
}

} // namespace zintar::logging
