/*
 * Looks attributes up by name in an evaluated tag, with variants that insist on an attribute, fall
 * back to a default or reject unexpected names.
 */
#include "bake/macro/Tag.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

// The pointer refers into this tag's attributes, so it must not be kept beyond them.
const Value* Tag::find(std::string_view attribute) const {
    const auto found = std::ranges::find_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
    return found == attributes.end() ? nullptr : &found->second;
}

const Value& Tag::get(std::string_view attribute) const {
    if (const Value* value = find(attribute)) {
        return *value;
    }
    throw BakeError(location, fmt::format("<{}> needs the attribute {}", name, attribute));
}

double Tag::number(std::string_view attribute, double fallback) const {
    // The fallback covers a missing attribute only; one that is present but not a number throws.
    const Value* value = find(attribute);
    return value != nullptr ? value->number() : fallback;
}

bool Tag::flag(std::string_view attribute, bool fallback) const {
    // An attribute parsed from "true" counts as 1, and any number but 0 is true.
    return number(attribute, fallback ? 1 : 0) != 0;
}

void Tag::allowOnly(std::initializer_list<std::string_view> allowed) const {
    for (const auto& [attribute, value] : attributes) {
        if (std::ranges::find(allowed, attribute) == allowed.end()) {
            throw BakeError(location, fmt::format("<{}> has no attribute {}", name, attribute));
        }
    }
}

} // namespace bake
