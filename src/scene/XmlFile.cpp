/*
 * Parses an XML description and reads checked numbers from it, with every failure going through
 * fail, which throws a DecodeError carrying the file's name.
 */
#include "scene/XmlFile.h"

#include "platform/Decoder.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace scene {

XmlFile::XmlFile(std::string_view text, std::string name, const char* rootName) : _name(std::move(name)) {
    // The document works on its own copy, so the text need not outlive the constructor.
    const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size());
    if (!result) {
        fail(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    if (std::string_view(root().name()) != rootName) {
        fail(fmt::format("the root element is not <{}>", rootName));
    }
}

double XmlFile::number(pugi::xml_node element, const char* attribute) const {
    const std::string_view text = element.attribute(attribute).value();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" fails, as does the empty text of a missing
    // attribute. The last test refuses "inf" and "nan", which from_chars accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        fail(fmt::format("<{}> needs a number in \"{}\"", element.name(), attribute));
    }
    return value;
}

double XmlFile::numberOr(pugi::xml_node element, const char* attribute, double fallback) const {
    // The fallback covers only a missing attribute; one that is present but malformed still fails.
    return element.attribute(attribute) ? number(element, attribute) : fallback;
}

Rect XmlFile::area(pugi::xml_node element) const {
    const Rect area{number(element, "x"), number(element, "y"), number(element, "width"), number(element, "height")};
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0) {
        fail(fmt::format("<{}> has a negative position or size", element.name()));
    }
    return area;
}

void XmlFile::fail(const std::string& reason) const {
    throw platform::DecodeError(_name, reason);
}

} // namespace scene
