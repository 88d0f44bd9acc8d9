#pragma once

#include "models/GroupedCatalogue.h"
#include "models/Mission.h"

namespace models {

/// The missions of every puzzle group.
class MissionDatabase : public GroupedCatalogue<Mission> {
public:
    void readConfig(const zintar::config::ConfigNode& groups) { readGroups(groups, "missions"); }
};

} // namespace models
