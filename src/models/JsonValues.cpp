/*
 * Reads values out of stored JSON, reporting a wrong type through the result instead of throwing.
 * The readMember overloads follow one pattern: findMember looks up the key, an absent member
 * answers true and leaves the value alone, and a wrong type answers false. Whole numbers, alone or
 * in a list, go through asInteger.
 */
#include "models/JsonValues.h"

#include "foundation/util/Numbers.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace models {

using nlohmann::json;

const json* findMember(const json& object, std::string_view key) {
    // On JSON that is no object, find gives end(), so no separate type check is needed.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<int> asInteger(const json& json) {
    // Reading as a double takes whole numbers and fractions alike: 2.9 gives 2, and 3000000000
    // gives 2147483647.
    return json.is_number() ? std::optional(zintar::util::saturatingToInt(json.get<double>())) : std::nullopt;
}

std::optional<int> parseInteger(std::string_view decimal) {
    int value = 0;
    const char* begin = decimal.data();
    const char* end = begin + decimal.size();
    const auto parsed = std::from_chars(begin, end, value);
    // The whole text must be used up, so "12a" fails, as do "" and "+5". Unlike asInteger, a
    // number out of range gives no value rather than the nearest limit.
    return parsed.ec == std::errc{} && parsed.ptr == end ? std::optional(value) : std::nullopt;
}

bool readMember(const json& object, std::string_view key, int& value) {
    const json* member = findMember(object, key);
    if (!member) {
        return true;
    }
    const std::optional<int> read = asInteger(*member);
    value = read.value_or(value);
    return read.has_value();
}

bool readMember(const json& object, std::string_view key, double& value) {
    const json* member = findMember(object, key);
    if (!member) {
        return true;
    }
    if (!member->is_number()) {
        return false;
    }
    member->get_to(value);
    return true;
}

bool readMember(const json& object, std::string_view key, bool& value) {
    const json* member = findMember(object, key);
    if (!member) {
        return true;
    }
    // Numbers don't pass for flags: a stored 1 answers false and leaves the value alone.
    if (!member->is_boolean()) {
        return false;
    }
    member->get_to(value);
    return true;
}

bool readMember(const json& object, std::string_view key, std::string& value) {
    const json* member = findMember(object, key);
    if (!member) {
        return true;
    }
    if (!member->is_string() && !member->is_null()) {
        return false;
    }
    // Null is handled apart because get<std::string> throws on it.
    value = member->is_null() ? std::string() : member->get<std::string>();
    return true;
}

bool readMember(const json& object, std::string_view key, std::vector<int>& values) {
    const json* member = findMember(object, key);
    if (!member) {
        return true;
    }
    if (!member->is_array()) {
        return false;
    }
    // Cleared only once the member is known to be an array, so a wrong type keeps the old list.
    values.clear();
    bool whole = true;
    for (const json& element : *member) {
        const std::optional<int> read = asInteger(element);
        whole = whole && read.has_value();
        // The 0 holds the place of a bad element, so later ones keep their index: [1, "x", 3]
        // gives {1, 0, 3} and answers false.
        values.push_back(read.value_or(0));
    }
    return whole;
}

} // namespace models
