#pragma once

#include "bake/core/BakeError.h"
#include "bake/core/Files.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// An element of a source file as it was written, or a run of text, which has no name.
struct Element {
    struct Attribute {
        std::string name;
        std::string text;
    };

    std::string name;
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Location location;

    /// The root element of an XML text; `file` names it in errors.
    static Element parse(const std::string& xml, const std::string& file);

    const std::string* find(std::string_view attribute) const;
    const std::string& require(std::string_view attribute) const;
};

} // namespace bake
