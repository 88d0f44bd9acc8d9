/*
 * Reads JSON that may hold # comments and trailing commas into one tree, which lookups read and
 * set() and merge() change. Text is first cleaned into strict JSON, then parsed, with errors
 * traced back to their line in the source, and finally laid over the tree, so that later texts
 * win. A fetched file takes the same path as text given directly.
 */
#include "foundation/config/Config.h"

#include "foundation/assets/URLLoader.h"
#include "foundation/util/Error.h"
#include "platform/Host.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace zintar::config {

using Json = nlohmann::ordered_json;

namespace {

bool isBlank(char c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

std::size_t endOfComment(std::string_view text, std::size_t start) {
    return std::min(text.find('\n', start), text.size());
}

// Returns the place after the closing quote, or the end of the text if the string is not closed. A
// backslash skips two characters, so the escaped quote in "a\"b" does not end the string; that
// skip can overshoot the text, hence the min.
std::size_t endOfString(std::string_view text, std::size_t openingQuote) {
    std::size_t i = openingQuote + 1;
    while (i < text.size() && text[i] != '"') {
        i += text[i] == '\\' ? 2 : 1;
    }
    return std::min(i + 1, text.size());
}

// Looks past blanks and whole comments, so the comma in "[1, # one" is trailing when the next line
// starts with "]". A comma before another comma, or at the end of the text, is not, and stays for
// the parser to reject.
bool isTrailingComma(std::string_view text, std::size_t comma) {
    std::size_t i = comma + 1;
    while (i < text.size() && (isBlank(text[i]) || text[i] == '#')) {
        i = text[i] == '#' ? endOfComment(text, i) : i + 1;
    }
    return i < text.size() && (text[i] == '}' || text[i] == ']');
}

/// Strict JSON, and for each of its characters the place in the dialect's text that it came from.
struct CleanText {
    std::string json;
    // Runs parallel to json, one entry for each character, so the two must grow together.
    std::vector<std::size_t> origins;
};

CleanText clean(std::string_view text) {
    CleanText result;
    const auto copy = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < std::min(to, text.size()); ++i) {
            result.json += text[i];
            result.origins.push_back(i);
        }
    };
    for (std::size_t i = 0, next = 0; i < text.size(); i = next) {
        next = i + 1;
        if (text[i] == '"') {
            // Strings are copied whole, which protects a # or a comma inside them.
            next = endOfString(text, i);
            copy(i, next);
        } else if (text[i] == '#') {
            next = endOfComment(text, i) + 1;
            // Copies just the newline that ends the comment. A comment that ends the text has
            // none, and copy() clips the range to nothing.
            copy(next - 1, next);
        } else if (!isBlank(text[i]) && (text[i] != ',' || !isTrailingComma(text, i))) {
            copy(i, next);
        }
    }
    return result;
}

Json parse(std::string_view text, std::string_view fileName) {
    const CleanText cleaned = clean(text);
    try {
        return Json::parse(cleaned.json);
    } catch (const Json::parse_error& error) {
        // The parser counts bytes from 1. An error at the end of the input gives an index past the
        // last origin, and the end of the text stands in for it. The line is then one more than
        // the newlines before that place.
        const std::size_t index = error.byte - 1;
        const std::size_t origin = index < cleaned.origins.size() ? cleaned.origins[index] : text.size();
        const auto line = 1 + std::ranges::count(text.substr(0, origin), '\n');
        // The parser's own position counts in the cleaned text, and would mislead.
        const std::string_view message = error.what();
        // Keeps what follows the first ": ", its space included. Without one, npos + 1 wraps to 0
        // and the whole message stays.
        throw util::Error(fmt::format("{}:{}:{}", fileName, line, message.substr(message.find(": ") + 1)));
    }
}

// Merges key by key only where both sides are objects; otherwise the new value replaces the old,
// arrays included. Laying {"a":{"y":2}} over {"a":{"x":1}} keeps both x and y, while {"a":5} drops
// x.
void mergeInto(Json& tree, const Json& newData) {
    for (const auto& [key, value] : newData.items()) {
        // Adds a null under a missing key, which the assignment below then fills.
        Json& old = tree[key];
        if (old.is_object() && value.is_object()) {
            mergeInto(old, value);
        } else {
            old = value;
        }
    }
}

} // namespace

Config::Config() : _data(std::make_unique<Json>(Json::object())) {}

Config::Config(std::string_view text, std::string_view fileName) : Config() {
    mergeText(text, fileName);
}

Config::~Config() = default;

ConfigNode Config::get(std::string_view name) const {
    if (!exists(name)) {
        throw util::Error(fmt::format("Required configuration variable '{}' not found", name));
    }
    return data().member(name);
}

ConfigNode Config::getOptional(std::string_view name, const ConfigNode& defaultValue) const {
    return exists(name) ? get(name) : defaultValue;
}

bool Config::exists(std::string_view name) const {
    return data().member(name).present();
}

void Config::set(std::string_view keyPath, const Json& value) {
    // The value may lie in this tree, and move when a key is added.
    Json copy = value;
    Json* place = _data.get();
    // For "a.b.c" this steps into a, then b, and ends at c, creating what is missing. At the last
    // key dot is npos, and substr() clips the oversized length. A number or string in the middle
    // of the path makes the library throw.
    for (std::size_t start = 0, dot = 0; dot != std::string_view::npos; start = dot + 1) {
        dot = keyPath.find('.', start);
        place = &(*place)[std::string(keyPath.substr(start, dot - start))];
    }
    *place = std::move(copy);
}

void Config::setNumber(std::string_view keyPath, double value) {
    set(keyPath, value);
}

void Config::setNull(std::string_view keyPath) {
    set(keyPath, nullptr);
}

void Config::merge(const Json& newData) {
    mergeInto(*_data, newData);
}

void Config::mergeText(std::string_view text, std::string_view fileName) {
    // Parsed and checked as a whole before the merge, so a faulty text leaves the tree as it was.
    const Json tree = parse(text, fileName);
    if (!tree.is_object()) {
        throw util::Error(fmt::format("{}: the top level must be an object", fileName));
    }
    merge(tree);
}

void Config::loadFile(const std::string& fname, std::function<void()> success, platform::ErrorCallback failure) {
    // Captures this, so the Config must outlive the fetch. The merge comes before success(), which
    // can thus read the new values; a text that fails to parse throws before it is reached.
    auto onData = [this, fname, success = std::move(success)](const platform::Bytes& bytes) {
        mergeText(platform::asText(bytes), fname);
        success();
    };
    _loader = platform::host().files().fetch(assets::uncached(fname), std::move(onData), std::move(failure));
}

void Config::clear() {
    *_data = Json::object();
    // Keeps a fetch under way from filling the emptied tree again.
    _loader.cancel();
}

std::string Config::fixJSON(std::string_view data) {
    return clean(data).json;
}

} // namespace zintar::config
