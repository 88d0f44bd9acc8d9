/*
 * Parses XML with pugixml and copies the result into a tree of plain elements that no longer needs
 * the parser. Each element carries the line it came from, worked out from the parser's byte
 * offset, so that later stages can place their errors.
 */
#include "bake/macro/Element.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace bake {

namespace {

/// Turns the parser's byte offsets into lines.
class LineIndex {
public:
    LineIndex(const std::string& text, std::string file) : _file(std::move(file)) {
        for (auto at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            _ends.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    Location at(std::ptrdiff_t offset) const {
        return {_file, static_cast<int>(std::ranges::lower_bound(_ends, offset) - _ends.begin()) + 1};
    }

private:
    std::string _file;
    std::vector<std::ptrdiff_t> _ends;
};

// A run of text has a value but no name, and an element a name but no value. The parser's default
// options drop comments and text that is only white space, so neither comes between two sibling
// elements.
Element convert(const pugi::xml_node& node, const LineIndex& lines) {
    Element element{.name = node.name(), .text = node.value(), .location = lines.at(node.offset_debug())};
    for (const auto& attribute : node.attributes()) {
        // The parser accepts a repeated attribute, and find() would silently give the first.
        if (element.find(attribute.name()) != nullptr) {
            throw BakeError(element.location, fmt::format("the attribute {} is given twice", attribute.name()));
        }
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const auto& child : node.children()) {
        element.children.push_back(convert(child, lines));
    }
    return element;
}

} // namespace

Element Element::parse(const std::string& xml, const std::string& file) {
    const LineIndex lines(xml, file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw BakeError(lines.at(result.offset), result.description());
    }
    return convert(document.document_element(), lines);
}

// Null means that the attribute is absent; one that is present but empty gives a pointer to an
// empty string. The pointer leads into this element's own list, so it lasts no longer than that
// list stays unchanged.
const std::string* Element::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->text;
}

const std::string& Element::require(std::string_view attribute) const {
    if (const std::string* found = find(attribute)) {
        return *found;
    }
    throw BakeError(location, fmt::format("<{}> needs the attribute {}", name, attribute));
}

} // namespace bake
