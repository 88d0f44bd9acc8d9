#include "models/JsonValues.h"

#include "foundation/util/Numbers.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace models {

using nlohmann::json;

const json* findMember(const json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<int> asInteger(const json& json) {
    return json.is_number() ? std::optional(zintar::util::toInt(json.get<double>())) : std::nullopt;
}

std::optional<int> parseInteger(std::string_view decimal) {
    int value = 0;
    const char* begin = decimal.data();
    const char* end = begin + decimal.size();
    const auto parsed = std::from_chars(begin, end, value);
    return parsed.ec == std::errc{} && parsed.ptr == end ? std::optional(value) : std::nullopt;
}

void readMember(const json& object, std::string_view key, int& value) {
    if (const json* member = findMember(object, key)) {
        value = asInteger(*member).value_or(value);
    }
}

void readMember(const json& object, std::string_view key, double& value) {
    if (const json* member = findMember(object, key); member && member->is_number()) {
        member->get_to(value);
    }
}

void readMember(const json& object, std::string_view key, bool& value) {
    if (const json* member = findMember(object, key); member && member->is_boolean()) {
        member->get_to(value);
    }
}

void readMember(const json& object, std::string_view key, std::string& value) {
    if (const json* member = findMember(object, key); member && (member->is_string() || member->is_null())) {
        value = member->is_null() ? std::string() : member->get<std::string>();
    }
}

void readMember(const json& object, std::string_view key, std::vector<int>& values) {
    const json* member = findMember(object, key);
    if (!member || !member->is_array()) {
        return;
    }
    values.clear();
    for (const json& element : *member) {
        values.push_back(asInteger(element).value_or(0));
    }
}

} // namespace models
