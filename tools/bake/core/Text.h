#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view trimmed(std::string_view text);

/// The trimmed pieces between separators; none for a blank text.
std::vector<std::string> split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string> words(const std::string& text);

std::string escapeXml(std::string_view text);

} // namespace bake
