/*
 * Moves the level test's options between the struct and a JSON record, under the same five keys in
 * both directions.
 */
#include "models/game_modes/LevelTestModeOptions.h"

#include "models/Ids.h"
#include "models/JsonValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace models {

void LevelTestModeOptions::load(const nlohmann::json& record, int defaultRating) {
    readMember(record, "n_players", nPlayers);
    // Must come before the resize below, where a negative count would turn into a huge size.
    nPlayers = std::clamp(nPlayers, 1, SEAT_COUNT);
    readMember(record, "base_level", baseLevel);
    readMember(record, "player_abilities", playerAbilities);
    readMember(record, "zintar_abilities", zintarAbilities);

    std::vector<int> stored;
    readMember(record, "ai_skill", stored);
    aiSkillLevels.resize(nPlayers, defaultRating);
    // Copies only what both lists can hold. From an empty list, three players with stored ratings
    // 1200 and 1500 get 1200, 1500 and the default.
    std::copy_n(stored.begin(), std::min(stored.size(), aiSkillLevels.size()), aiSkillLevels.begin());
}

void LevelTestModeOptions::save(nlohmann::json& record) const {
    record["n_players"] = nPlayers;
    record["base_level"] = baseLevel;
    record["ai_skill"] = aiSkillLevels;
    record["player_abilities"] = playerAbilities;
    record["zintar_abilities"] = zintarAbilities;
}

} // namespace models
