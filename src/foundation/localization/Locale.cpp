#include "foundation/localization/Locale.h"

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
    static const std::string none;
    const auto found = _text.find(id);
    return found == _text.end() ? none : found->second;
}

void Locale::dispose() {
    instance()._text.clear();
}

} // namespace zintar::localization
