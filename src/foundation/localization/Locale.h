#pragma once

#include "foundation/config/ConfigNode.h"

#include <string>
#include <unordered_map>

namespace zintar::localization {

/// The display texts, by numeric id.
class Locale {
public:
    static Locale& instance();

    /// Adds every [id, text] pair of every list in the group. Later pairs override earlier ones.
    static void initialize(const config::ConfigNode& localization);

    /// Empty for an id without text.
    static const std::string& text(int id) { return instance().getText(id); }
    const std::string& getText(int id) const;

    /// The table holds one language, so there is nothing to choose.
    static void setLanguage(int /*id*/) {}

    static void dispose();

private:
    Locale() = default;

    std::unordered_map<int, std::string> _text;
};

} // namespace zintar::localization
