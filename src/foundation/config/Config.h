#pragma once

#include "foundation/config/ConfigNode.h"
#include "platform/Files.h"

#include <functional>
#include <memory>

namespace zintar::config {

/// A configuration tree, filled by deep merges of texts in the dialect: JSON with `#` comments and trailing commas.
class Config {
public:
    Config();
    /// The tree of one text in the dialect.
    explicit Config(std::string_view text, std::string_view fileName = "configuration");
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;
    virtual ~Config();

    ConfigNode data() const { return ConfigNode(_data.get()); }

    /// A top-level value, even a null one; an error when there is no such key.
    ConfigNode get(std::string_view name) const;
    ConfigNode getOptional(std::string_view name, const ConfigNode& defaultValue) const;
    bool exists(std::string_view name) const;

    /// Replaces the value at a key, or at several joined by dots; missing objects on the way are made.
    void set(std::string_view keyPath, const nlohmann::ordered_json& value);
    void setNumber(std::string_view keyPath, double value);
    void setNull(std::string_view keyPath);

    /// Objects merge key by key; every other value replaces what was there.
    void merge(const nlohmann::ordered_json& newData);
    /// Merges a text in the dialect. A syntax error names the file and the line.
    void mergeText(std::string_view text, std::string_view fileName = "configuration");

    /// Fetches and merges a file, then calls one of the two. Replaces a load that is under way.
    void loadFile(const std::string& fname, std::function<void()> success, platform::ErrorCallback failure);

    /// Empties the tree and abandons any load.
    void clear();

    /// Turns the dialect into strict JSON.
    static std::string fixJSON(std::string_view data);

private:
    std::unique_ptr<nlohmann::ordered_json> _data;
    platform::Ticket _loader;
};

} // namespace zintar::config
