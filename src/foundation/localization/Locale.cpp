/*
 * Keeps the display texts in one table shared by the whole program and fills named placeholders in
 * them. Loading adds to the table, lookups read from it, and dispose empties it without destroying
 * it, so it can be loaded again. Lookups return references into the table, which end when it is
 * emptied.
 */
#include "foundation/localization/Locale.h"

#include <algorithm>

namespace zintar::localization {

Locale& Locale::instance() {
    static Locale table;
    return table;
}

void Locale::initialize(const config::ConfigNode& localization) {
    for (const auto& [name, pairs] : localization.members()) {
        for (const config::ConfigNode& pair : pairs.items()) {
            instance()._text[pair.at(0).integer()] = pair.at(1).text();
        }
    }
}

const std::string& Locale::getText(int id) const {
    // Static, because the result is a reference and must outlive the call.
    static const std::string none;
    const auto found = _text.find(id);
    return found == _text.end() ? none : found->second;
}

std::string Locale::filledIn(int id, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    const std::string_view pattern = text(id);
    std::string filled;
    filled.reserve(pattern.size());
    std::size_t done = 0;
    for (std::size_t open = pattern.find('{'); open != std::string_view::npos; open = pattern.find('{', done)) {
        const std::size_t close = pattern.find('}', open);
        // An opening brace without a partner ends the search, and the rest is appended as written.
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const auto* value =
            std::find_if(values.begin(), values.end(), [&](const auto& pair) { return pair.first == name; });
        filled.append(pattern.substr(done, open - done));
        if (value == values.end()) {
            filled.append(pattern.substr(open, close + 1 - open));
        } else {
            filled.append(value->second);
        }
        // With "Hi {name}!" and the value "Bo", open is 3 and close is 8: "Hi " and "Bo" are
        // appended, done becomes 9, and "!" is left for the final append.
        done = close + 1;
    }
    filled.append(pattern.substr(done));
    return filled;
}

void Locale::dispose() {
    instance()._text.clear();
}

} // namespace zintar::localization
