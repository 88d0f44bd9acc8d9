/*
 * Small helpers that trim, split and escape text. Trimming returns a view into its argument, so
 * that text must outlive the result, while the others return copies.
 */
#include "bake/core/Text.h"

#include <iterator>
#include <sstream>

namespace bake {

std::string_view trimmed(std::string_view text) {
    constexpr auto BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // A blank text gives no pieces, but blanks between separators do count: \"a, ,b\" gives a, an
    // empty piece and b, and \"a,\" gives a and an empty piece.
    if (trimmed(text).empty()) {
        return pieces;
    }
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(trimmed(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(trimmed(text));
    return pieces;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

// Leaves > and the single quote as they are, so an attribute value must stand in double quotes.
// Text that is escaped already gets escaped again.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace bake
