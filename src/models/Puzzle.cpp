/*
 * Fills a puzzle from its configuration node, field by field, over whatever it held before.
 */
#include "models/Puzzle.h"

#include "foundation/util/Numbers.h"

namespace models {

void Puzzle::readConfig(const zintar::config::ConfigNode& data) {
    id = data["id"].integer();
    level = data["level"].integer();
    const auto ratings = data["ai_difficulty"].required();
    // The array sets the count, not the list: a rating that is absent falls back to 0, and further
    // entries are ignored.
    for (std::size_t i = 0; i < aiDifficulty.size(); ++i) {
        aiDifficulty[i] = ratings.at(i).integer(0);
    }
    bonusType = data["bonus_type"].integer();
    bonus = data["bonus"].integer();
    characterName = data["character_name"].integer();
    characterItems = data["character_items"].integer();
    dialogueComment = data["dialogue_comment"].integer();
    dialogueImage = data["dialogue_image"].text();
    music = data["music"].text();
    // Negative seeds wrap into the unsigned range: -1 becomes 4294967295.
    seed = static_cast<std::uint32_t>(zintar::util::toInt(data["seed"].number(0)));
}

} // namespace models
