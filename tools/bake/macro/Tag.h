#pragma once

#include "bake/core/BakeError.h"
#include "bake/macro/Value.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// The opening of an element, with its attributes worked out.
struct Tag {
    std::string name;
    std::vector<std::pair<std::string, Value>> attributes;
    Location location;

    const Value* find(std::string_view attribute) const;
    /// Throws if the attribute is missing.
    const Value& get(std::string_view attribute) const;
    double number(std::string_view attribute, double fallback) const;
    bool flag(std::string_view attribute, bool fallback) const;

    /// Throws for any other attribute, so that a misspelt one is not ignored.
    void allowOnly(std::initializer_list<std::string_view> allowed) const;
};

} // namespace bake
