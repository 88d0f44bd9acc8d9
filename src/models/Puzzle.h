#pragma once

#include "foundation/config/ConfigNode.h"
#include "models/Ids.h"

#include <array>
#include <cstdint>
#include <string>

namespace models {

/// One race of the campaign.
struct Puzzle {
    /// Unique within the puzzle's group.
    int id = 0;
    /// The id of the simulation level that is raced on.
    int level = 0;
    /// The ratings of the four rivals, in seat order.
    std::array<int, OPPONENT_COUNT> aiDifficulty{};
    /// What the first three-star finish grants: `bonus` coins when this is 0, else as many gems.
    int bonusType = 0;
    int bonus = 0;
    /// The puzzle's own character: the text id of the name, and the store item of the look.
    int characterName = 0;
    int characterItems = 0;
    /// A text id, 0 for none.
    int dialogueComment = 0;
    std::string dialogueImage;
    std::string music;
    std::uint32_t seed = 0;

    void readConfig(const zintar::config::ConfigNode& data);
};

} // namespace models
