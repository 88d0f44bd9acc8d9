/*
 * Maps ids to shared, constant levels; storing an id again points the map at a new level and
 * leaves the old one intact for whoever still holds it.
 */
#include "simulation/config/LevelDB.h"

namespace simulation {

std::shared_ptr<const Level> LevelDB::getLevel(int id) const {
    const auto found = _levels.find(id);
    return found == _levels.end() ? nullptr : found->second;
}

std::vector<int> LevelDB::getLevelList() const {
    std::vector<int> ids;
    ids.reserve(_levels.size());
    for (const auto& [id, level] : _levels) {
        ids.push_back(id);
    }
    return ids;
}

void LevelDB::addLevel(Level level) {
    const int id = level.id;
    _levels[id] = std::make_shared<const Level>(std::move(level));
}

} // namespace simulation
