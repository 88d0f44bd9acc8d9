#pragma once

#include "simulation/config/Level.h"

#include <map>
#include <memory>

namespace simulation {

/// The levels by id. They are shared, so that a board keeps the level it is playing when the catalogue is reloaded.
class LevelDB {
public:
    /// Null for an id that no level has.
    std::shared_ptr<const Level> getLevel(int id) const;
    /// Every id, ascending.
    std::vector<int> getLevelList() const;

    /// Replaces an earlier level of the same id.
    void addLevel(Level level);
    void clear() { _levels.clear(); }

private:
    std::map<int, std::shared_ptr<const Level>> _levels;
};

} // namespace simulation
