#pragma once

#include "foundation/config/ConfigNode.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace models {

/// Records listed by puzzle group, each group in configuration order.
template <class Record>
class GroupedCatalogue {
public:
    /// Empty for a group that is absent.
    const std::vector<Record>& list(std::string_view group) const {
        static const std::vector<Record> none;
        const auto found = _groups.find(group);
        return found == _groups.end() ? none : found->second;
    }

    bool hasPuzzleGroup(std::string_view group) const { return _groups.contains(group); }
    void clear() { _groups.clear(); }

protected:
    /// A group that is named twice gets the records of both entries.
    void readGroups(const zintar::config::ConfigNode& groups, std::string_view recordsKey) {
        clear();
        for (const auto& group : groups.items()) {
            std::vector<Record>& records = _groups[group["id"].text()];
            for (const auto& data : group[recordsKey].items()) {
                records.emplace_back().readConfig(data);
            }
        }
    }

private:
    std::map<std::string, std::vector<Record>, std::less<>> _groups;
};

} // namespace models
