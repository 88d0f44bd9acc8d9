/*
 * Gives the configuration readers checked numbers, ids and bubble types, and resolves inheritance
 * by collecting an entry and its bases once and then searching them nearest first.
 */
#include "simulation/config/Reading.h"

#include "simulation/config/BubbleTypeDB.h"

#include <fmt/core.h>

namespace simulation {

int readInt(const ConfigNode& node, int min, int max) {
    const int value = node.integer();
    if (value < min) {
        node.fail(fmt::format("must be at least {}", min));
    }
    if (value > max) {
        node.fail(fmt::format("must be at most {}", max));
    }
    return value;
}

double readPositive(const ConfigNode& node) {
    if (node.number() <= 0) {
        node.fail("must be above 0");
    }
    return node.number();
}

std::string readIdText(const ConfigNode& node) {
    // Gives 12 and "12" the same text, so that either spelling finds the other.
    return node.isNumber() ? fmt::format("{}", node.number()) : node.text();
}

const BubbleType& findType(const BubbleTypeDB& types, std::string_view code, const ConfigNode& place) {
    // Tested first, so that the failure names the place in the configuration, which the
    // catalogue's own error does not.
    if (!types.hasType(code)) {
        place.fail(fmt::format("Invalid bubble type: {}", code));
    }
    return types.getType(code);
}

std::vector<const BubbleType*> readTypes(const BubbleTypeDB& types, const ConfigNode& codes) {
    std::vector<const BubbleType*> found;
    for (const ConfigNode& code : codes.items()) {
        found.push_back(&findType(types, code.text(), code));
    }
    return found;
}

InheritingEntry::InheritingEntry(const ConfigNode& entry, const EntryIndex& index) : _lineage{entry} {
    while (const ConfigNode base = _lineage.back()["base"]) {
        const auto found = index.find(readIdText(base));
        if (found == index.end()) {
            return;
        }
        // A line without a cycle has at most one entry more than the index, in case the first is
        // not indexed itself. With A and B based on each other, it grows to A, B, A, and 3 > 2
        // ends it.
        if (_lineage.size() > index.size()) {
            entry["base"].fail("leads into a cycle");
        }
        _lineage.push_back(found->second);
    }
}

ConfigNode InheritingEntry::operator[](std::string_view key) const {
    for (const ConfigNode& entry : _lineage) {
        if (ConfigNode value = entry[key]; value.present()) {
            return value;
        }
    }
    return _lineage.front()[key];
}

} // namespace simulation
