#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace models {

/// The settings of the level test, which last from one run to the next.
struct LevelTestModeOptions {
    int nPlayers = 0;
    int baseLevel = -1;
    /// The rivals' ratings, in seat order.
    std::vector<int> aiSkillLevels;
    std::vector<int> playerAbilities;
    std::vector<int> zintarAbilities;

    /// Keys that are absent leave their fields. Afterwards there are `nPlayers` ratings, and no more than seats.
    void load(const nlohmann::json& record, int defaultRating);
    /// Leaves the record's other keys.
    void save(nlohmann::json& record) const;
};

} // namespace models
