#pragma once

#include "foundation/config/ConfigNode.h"

#include <functional>
#include <limits>
#include <map>

// What the readers of the "sim" group share. Every failure names the key at fault.
namespace simulation {

struct BubbleType;
class BubbleTypeDB;

using zintar::config::ConfigNode;

int readInt(const ConfigNode& node, int min, int max = std::numeric_limits<int>::max());
double readPositive(const ConfigNode& node);
/// An id, which may be written as a number or as a text.
std::string readIdText(const ConfigNode& node);
/// The type of `code`, which was written at or within `place`.
const BubbleType& findType(const BubbleTypeDB& types, std::string_view code, const ConfigNode& place);
std::vector<const BubbleType*> readTypes(const BubbleTypeDB& types, const ConfigNode& codes);

/// The entries of a list, by the names that `base` knows them by.
using EntryIndex = std::map<std::string, ConfigNode>;

/// An entry that takes each key it lacks, whole, from the entry named by its `base`, and so on up.
class InheritingEntry {
public:
    /// Refuses a cycle. A base that names no entry merely ends the line.
    InheritingEntry(const ConfigNode& entry, const EntryIndex& index);

    /// A key that nobody carries holds nothing and bears the entry's own path.
    ConfigNode operator[](std::string_view key) const;

private:
    std::vector<ConfigNode> _lineage;
};

} // namespace simulation
