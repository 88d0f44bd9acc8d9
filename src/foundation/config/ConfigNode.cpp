/*
 * Reads values out of a parsed JSON tree through light views, each a pointer to a value plus the
 * key path that led to it. A missing step raises no error: it gives a node with a null pointer and
 * the full path, and further steps from it do the same. Errors arise when a value is read, since
 * the typed readers pass their type test to expect(), which throws with that path.
 */
#include "foundation/config/ConfigNode.h"

#include "foundation/util/Error.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace zintar::config {

namespace {

template <class T>
std::vector<T> readEach(const ConfigNode& list, T (ConfigNode::*read)() const) {
    std::vector<T> values;
    for (const ConfigNode& item : list.items()) {
        values.push_back((item.*read)());
    }
    return values;
}

// Must hold before a double is cast to T, since casting one out of range is undefined. NaN
// compares false and is refused. The test precedes truncation, so 2147483647.5 does not fit an
// int.
template <class T>
bool fits(double value) {
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

} // namespace

ConfigNode::ConfigNode(const nlohmann::ordered_json* value, std::string path) : _value(value), _path(std::move(path)) {}

// Takes one key and leaves the rest to the child: "a.b.c" becomes member("a")["b.c"].
ConfigNode ConfigNode::operator[](std::string_view keyPath) const {
    const std::size_t dot = keyPath.find('.');
    return dot == std::string_view::npos ? member(keyPath) : member(keyPath.substr(0, dot))[keyPath.substr(dot + 1)];
}

ConfigNode ConfigNode::member(std::string_view key) const {
    // The path is built before the lookup, so that a node holding nothing can still name the
    // absent key.
    std::string path = _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
    if (!isObject()) {
        return ConfigNode(nullptr, std::move(path));
    }
    const auto found = _value->find(std::string(key));
    return ConfigNode(found == _value->end() ? nullptr : &*found, std::move(path));
}

ConfigNode ConfigNode::at(std::size_t index) const {
    return ConfigNode(isList() && index < size() ? &(*_value)[index] : nullptr, fmt::format("{}[{}]", _path, index));
}

bool ConfigNode::exists() const {
    return _value && !_value->is_null();
}

bool ConfigNode::isObject() const {
    return _value && _value->is_object();
}

bool ConfigNode::isList() const {
    return _value && _value->is_array();
}

bool ConfigNode::isNumber() const {
    return _value && _value->is_number();
}

bool ConfigNode::isText() const {
    return _value && _value->is_string();
}

bool ConfigNode::isBoolean() const {
    return _value && _value->is_boolean();
}

double ConfigNode::number() const {
    expect(isNumber(), "a number");
    return _value->get<double>();
}

int ConfigNode::integer() const {
    const double value = number();
    expect(fits<int>(value), "a 32-bit integer");
    return static_cast<int>(value);
}

bool ConfigNode::boolean() const {
    expect(isBoolean(), "true or false");
    return _value->get<bool>();
}

std::string ConfigNode::text() const {
    expect(isText(), "a text");
    return _value->get<std::string>();
}

std::uint32_t ConfigNode::color() const {
    if (isNumber()) {
        expect(fits<std::uint32_t>(number()), "a colour");
        return static_cast<std::uint32_t>(number());
    }
    expect(isText(), "a colour");
    const std::string hex = text();
    // from_chars takes no prefix in base 16, so it is skipped here: "#FFE08A" is parsed from the
    // first F and gives 16769162.
    const std::size_t prefix = hex.starts_with("0x") ? 2 : hex.starts_with('#') ? 1 : 0;
    const char* end = hex.data() + hex.size();
    std::uint32_t value = 0;
    const auto result = std::from_chars(hex.data() + prefix, end, value, 16);
    // A text without a prefix is refused even if its digits parse; so are a prefix with no digits,
    // a number over 32 bits, and trailing characters, as in "#12G".
    expect(prefix > 0 && result.ec == std::errc() && result.ptr == end, "a colour");
    return value;
}

std::size_t ConfigNode::size() const {
    return isList() || isObject() ? _value->size() : 0;
}

std::vector<ConfigNode> ConfigNode::items() const {
    expect(!exists() || isList(), "a list");
    std::vector<ConfigNode> nodes;
    nodes.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) {
        nodes.push_back(at(i));
    }
    return nodes;
}

std::vector<double> ConfigNode::numbers() const {
    return readEach<double>(*this, &ConfigNode::number);
}

std::vector<int> ConfigNode::integers() const {
    return readEach<int>(*this, &ConfigNode::integer);
}

std::vector<std::string> ConfigNode::texts() const {
    return readEach<std::string>(*this, &ConfigNode::text);
}

std::vector<std::pair<std::string, ConfigNode>> ConfigNode::members() const {
    expect(!exists() || isObject(), "an object");
    std::vector<std::pair<std::string, ConfigNode>> nodes;
    if (exists()) {
        for (const auto& entry : _value->items()) {
            // member() rather than operator[], which would split a key that contains a dot.
            nodes.emplace_back(entry.key(), member(entry.key()));
        }
    }
    return nodes;
}

ConfigNode ConfigNode::required() const {
    expect(exists(), "a value");
    return *this;
}

void ConfigNode::fail(std::string_view problem) const {
    throw util::Error(fmt::format("Configuration '{}': {}", _path, problem));
}

// A null value fails the type tests, and as exists() is false for it too, it is reported as
// missing, not as mistyped.
void ConfigNode::expect(bool isOfType, std::string_view type) const {
    if (!isOfType) {
        fail(exists() ? fmt::format("must be {}", type) : fmt::format("is missing (expected {})", type));
    }
}

} // namespace zintar::config
