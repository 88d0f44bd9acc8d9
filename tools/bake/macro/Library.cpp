/*
 * Keeps the parsed files of a library and indexes their top-level defines and constants by name.
 * Adding a file only records where a name is declared; a constant's text is evaluated when it is
 * first asked for, and the result is then kept. Both indexes point into the stored elements.
 */
#include "bake/macro/Library.h"

#include "bake/macro/Expression.h"

#include <fmt/format.h>

#include <utility>

namespace bake {

// The indexes hold pointers to children of the stored root. Appending to a deque leaves its
// existing elements in place, so those pointers outlast later calls.
void Library::add(Element root) {
    std::optional<BakeError> clash;
    // A further clash replaces the one before, so the exception names the last one found.
    const auto reportClash = [&](const std::string& name, const Element& again, const Element& first) {
        clash.emplace(again.location, name + " is already declared at " + first.location.toString());
    };
    for (const Element& child : _files.emplace_back(std::move(root)).children) {
        if (child.name == "define") {
            // emplace leaves an existing entry alone, so the first declaration of a name stays in
            // force.
            if (const auto [first, isNew] = _defines.emplace(child.require("name"), &child); !isNew) {
                reportClash(first->first, child, *first->second);
            }
        } else if (child.name == "let") {
            for (const auto& attribute : child.attributes) {
                if (const auto [first, isNew] = _constants.emplace(attribute.name, Constant{&child}); !isNew) {
                    reportClash(first->first, child, *first->second.let);
                }
            }
        }
    }
    if (clash) {
        throw *clash;
    }
}

const Element* Library::findDefine(std::string_view name) const {
    const auto found = _defines.find(name);
    return found == _defines.end() ? nullptr : found->second;
}

Value Library::constant(std::string_view name) const {
    const auto found = _constants.find(name);
    if (found == _constants.end()) {
        throw std::runtime_error(fmt::format("unknown variable {}", name));
    }
    Constant& entry = found->second;
    if (entry.value) {
        return *entry.value;
    }
    // The mark is set before evaluation and stays set if that throws. A constant that leads back
    // to itself is thus caught instead of recursing forever, and a later use of a failed one stops
    // here too.
    if (std::exchange(entry.isPending, true)) {
        throw BakeError(entry.let->location, fmt::format("{} depends on itself or on a broken constant", name));
    }
    entry.value = blaming(entry.let->location, [&] {
        // Other names resolve through constant() again, so a constant can depend on other
        // constants but not on variables of a scope.
        return interpolate(entry.let->require(name), [this](std::string_view other) { return constant(other); });
    });
    return *entry.value;
}

} // namespace bake
