#pragma once

#include "foundation/config/ConfigNode.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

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

    /// The text of `id` with each `{name}` in it replaced by its value, in one pass, so that a value holding braces
    /// (a folder's name, say) stays as it is. A name without a value stays as written.
    static std::string filledIn(int id, std::initializer_list<std::pair<std::string_view, std::string>> values);

private:
    Locale() = default;

    std::unordered_map<int, std::string> _text;
};

} // namespace zintar::localization
