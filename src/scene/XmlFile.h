#pragma once

#include "scene/Geometry.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace scene {

/// A parsed description of an atlas or a font, whose complaints name the file. Private to this layer's sources.
class XmlFile {
public:
    XmlFile(std::string_view text, std::string name, const char* rootName);

    pugi::xml_node root() const { return _document.document_element(); }
    /// An attribute that must be there and be a finite number.
    double number(pugi::xml_node element, const char* attribute) const;
    double numberOr(pugi::xml_node element, const char* attribute, double fallback) const;
    /// The attributes x, y, width and height, none of them negative.
    Rect area(pugi::xml_node element) const;
    [[noreturn]] void fail(const std::string& reason) const;

private:
    std::string _name;
    pugi::xml_document _document;
};

} // namespace scene
