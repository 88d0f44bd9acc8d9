#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zintar::config {

/// A place in a configuration tree, which may hold nothing. It knows its key path, so that a value that is missing or
/// of the wrong type is reported by name. It is a view: it lasts until the tree is changed or destroyed.
///
///     const ConfigNode shift = app::Config::data()["sim_ui.animation.shift"];
///     timePerRow = shift["time_per_row"].number();   // required
///     bounce = shift["bounce"].boolean(false);       // optional
class ConfigNode {
public:
    /// Holds nothing.
    ConfigNode() = default;
    explicit ConfigNode(const nlohmann::ordered_json* value, std::string path = {});

    /// The node at a key, or at several joined by dots. Holds nothing when any of them is missing.
    ConfigNode operator[](std::string_view keyPath) const;
    /// The node at one key, which may itself contain dots.
    ConfigNode member(std::string_view key) const;
    /// An element of a list. Holds nothing beyond its end.
    ConfigNode at(std::size_t index) const;

    /// Present and not null.
    bool exists() const;
    explicit operator bool() const { return exists(); }
    bool has(std::string_view keyPath) const { return (*this)[keyPath].exists(); }
    /// Present, even as null.
    bool present() const { return _value != nullptr; }

    bool isObject() const;
    bool isList() const;
    bool isNumber() const;
    bool isText() const;
    bool isBoolean() const;

    // Without a fallback the value is required. A value of another type is an error either way.

    double number() const;
    double number(double fallback) const { return exists() ? number() : fallback; }
    /// A fraction is truncated toward zero.
    int integer() const;
    int integer(int fallback) const { return exists() ? integer() : fallback; }
    bool boolean() const;
    bool boolean(bool fallback) const { return exists() ? boolean() : fallback; }
    std::string text() const;
    std::string text(std::string_view fallback) const { return exists() ? text() : std::string(fallback); }
    /// A number, or a text such as "0xFFE08A" or "#FFE08A".
    std::uint32_t color() const;
    std::uint32_t color(std::uint32_t fallback) const { return exists() ? color() : fallback; }

    // A list or an object that is missing reads as empty; call required() first where that is a fault.

    std::size_t size() const;
    std::vector<ConfigNode> items() const;
    std::vector<double> numbers() const;
    std::vector<int> integers() const;
    std::vector<std::string> texts() const;
    /// In the order they were written.
    std::vector<std::pair<std::string, ConfigNode>> members() const;

    /// This node, or an error when it holds nothing.
    ConfigNode required() const;
    /// This node when it exists, else the other one.
    ConfigNode orElse(const ConfigNode& other) const { return exists() ? *this : other; }

    /// Throws util::Error: "Configuration '<path>': <problem>".
    [[noreturn]] void fail(std::string_view problem) const;

    const std::string& path() const { return _path; }
    /// Null when nothing is present.
    const nlohmann::ordered_json* json() const { return _value; }

private:
    void expect(bool isOfType, std::string_view type) const;

    const nlohmann::ordered_json* _value = nullptr;
    std::string _path;
};

} // namespace zintar::config
