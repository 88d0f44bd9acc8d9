#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lenient reads of stored JSON: what is absent or of the wrong type leaves the value as it was. Each read answers false
// when the member was there but of the wrong type, so that a caller can tell a record it read in part.
namespace models {

/// Null when `object` is no object, or lacks the key.
const nlohmann::json* findMember(const nlohmann::json& object, std::string_view key);

/// A number, truncated toward zero; one beyond the range of an int gives the nearest limit.
std::optional<int> asInteger(const nlohmann::json& json);
std::optional<int> parseInteger(std::string_view decimal);

bool readMember(const nlohmann::json& object, std::string_view key, int& value);
bool readMember(const nlohmann::json& object, std::string_view key, double& value);
bool readMember(const nlohmann::json& object, std::string_view key, bool& value);
/// Null stands for an empty text.
bool readMember(const nlohmann::json& object, std::string_view key, std::string& value);
/// An element that is no number reads as 0.
bool readMember(const nlohmann::json& object, std::string_view key, std::vector<int>& values);

} // namespace models
