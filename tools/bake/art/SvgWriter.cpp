/*
 * Builds the SVG text of one frame from the tags handed to it, and checks that its links lead
 * somewhere. Elements are appended to a single string as they come, with their children written
 * between the opening and closing tag. Ids and references are collected along the way and compared
 * only at the end, when the whole frame has been written.
 */
#include "bake/art/SvgWriter.h"

#include "bake/core/Text.h"

#include <fmt/format.h>

namespace bake {

namespace {

/// Above the uid of any use outside the frame.
constexpr int FIRST_UID = 100;

// Names are compared exactly, capitals included, and a name not listed here is refused by
// `element`.
const std::set<std::string_view> SVG_ELEMENTS = {"circle",
                                                 "clipPath",
                                                 "defs",
                                                 "ellipse",
                                                 "feBlend",
                                                 "feColorMatrix",
                                                 "feComponentTransfer",
                                                 "feComposite",
                                                 "feConvolveMatrix",
                                                 "feDiffuseLighting",
                                                 "feDisplacementMap",
                                                 "feDistantLight",
                                                 "feFlood",
                                                 "feFuncA",
                                                 "feFuncB",
                                                 "feFuncG",
                                                 "feFuncR",
                                                 "feGaussianBlur",
                                                 "feImage",
                                                 "feMerge",
                                                 "feMergeNode",
                                                 "feMorphology",
                                                 "feOffset",
                                                 "fePointLight",
                                                 "feSpecularLighting",
                                                 "feSpotLight",
                                                 "feTile",
                                                 "feTurbulence",
                                                 "filter",
                                                 "g",
                                                 "line",
                                                 "linearGradient",
                                                 "marker",
                                                 "mask",
                                                 "path",
                                                 "pattern",
                                                 "polygon",
                                                 "polyline",
                                                 "radialGradient",
                                                 "rect",
                                                 "stop",
                                                 "style",
                                                 "svg",
                                                 "symbol",
                                                 "text",
                                                 "tspan",
                                                 "use"};

} // namespace

void SvgWriter::element(const Tag& tag, const Body& body) {
    // Checked before anything is appended, so a refused tag leaves no half-written markup of its
    // own.
    if (!SVG_ELEMENTS.contains(tag.name)) {
        throw std::runtime_error("<" + tag.name + "> is neither a define nor an element that can be drawn");
    }
    _svg += '<' + tag.name;
    for (const auto& [name, value] : tag.attributes) {
        const std::string text = value.text();
        // Links are noted from the plain text, before escaping, so that ids and references compare
        // as they were written.
        noteLinks(name, text, tag.location);
        _svg += fmt::format(R"( {}="{}")", name, escapeXml(text));
    }
    _svg += '>';
    // The body writes the children through this same writer, so they land inside the tag that is
    // still open.
    body(*this);
    _svg += "</" + tag.name + '>';
}

void SvgWriter::text(const std::string& text) {
    _svg += escapeXml(text);
}

int SvgWriter::nextUid(int /*depth*/) {
    // Counts up for the whole writer whatever the depth, giving 100, 101 and so on, so no two
    // calls on one writer share a number.
    return FIRST_UID + _uses++;
}

void SvgWriter::noteLinks(const std::string& attribute, const std::string& value, const Location& location) {
    constexpr std::string_view LINK = "url(#";
    // The first branch that matches wins: an `id` is only ever a target, and its value is not
    // searched for links.
    if (attribute == "id") {
        _ids.insert(value);
    } else if (attribute.ends_with("href") && value.starts_with('#')) {
        // Covers `href` and `xlink:href` alike; a value without the leading # points outside the
        // frame and is not checked.
        _references.emplace(value.substr(1), location);
    } else if (const auto link = value.find(LINK); link != value.npos) {
        // In url(#glow) the link is found at 0, the name starts at 5 and the bracket is at 9,
        // which leaves the 4 characters of glow. With no closing bracket the rest of the value is
        // taken.
        const auto start = link + LINK.size();
        _references.emplace(value.substr(start, value.find(')', start) - start), location);
    } else if (value.find("var(") != value.npos) {
        throw std::runtime_error("CSS variables cannot be drawn");
    }
}

std::string SvgWriter::finish(Size size, double zoom) const {
    // This waits until now because an element may refer to an id that is defined after it.
    for (const auto& [id, location] : _references) {
        if (!_ids.contains(id)) {
            throw BakeError(location, "nothing in this frame has the id " + id);
        }
    }
    // The view box is the size divided by the zoom: 64 by 32 pixels at a zoom of 2 show 32 by 16
    // units. The xlink namespace is declared so that attributes with that prefix can be parsed.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}" viewBox="0 0 {} {}">{}</svg>)",
                       size.width, size.height, size.width / zoom, size.height / zoom, _svg);
}

} // namespace bake
