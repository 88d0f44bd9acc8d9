/*
 * Reads the puzzle mode's configuration once, into plain lists, and answers lookups from them. The
 * lookups do not fail on a miss but fall back to a null, a default or an empty list, which the
 * caller has to handle where it matters.
 */
#include "models/game_modes/PuzzleRules.h"

#include <algorithm>

namespace models {
namespace {

using zintar::config::ConfigNode;

std::vector<ConfigNode> atLeastOne(const ConfigNode& list) {
    // Guards the lists whose first entry serves as a fallback: ability sets for PuzzleMode,
    // avatars for avatarLook.
    if (list.size() == 0) {
        list.fail("needs at least one entry");
    }
    return list.items();
}

std::vector<Bot> readBots(const ConfigNode& characters) {
    std::vector<Bot> bots;
    for (const ConfigNode& bot : characters.items()) {
        bots.push_back({bot["character_items"].integer(), bot["name"].integer(), bot["abilities"].integers()});
    }
    return bots;
}

} // namespace

PuzzleRules::PuzzleRules(const ConfigNode& config) : _defaultAIMascot(config["default_ai_mascot"].integer()) {
    for (const ConfigNode& set : atLeastOne(config["ability_sets"])) {
        _abilitySets.push_back({set["id"].integer(), set["title"].integer(), set["currency"].integer(),
                                set["cost"].integer(), set["abilities"].integers()});
    }
    for (const ConfigNode& entry : config["bots"].items()) {
        // A group id that appears twice keeps its first list, since emplace does not replace an
        // entry.
        _bots.emplace(entry["id"].text(), readBots(entry["characters"]));
    }
    for (const ConfigNode& mascot : config["mascots"].items()) {
        _mascots.push_back({mascot["id"].integer(), mascot["stars"].integer()});
    }
    for (const ConfigNode& avatar : atLeastOne(config["avatars"])) {
        _avatars.push_back({avatar["name"].text(), avatar["character_items"].integer()});
    }
}

const AbilitySet* PuzzleRules::findAbilitySet(int id) const {
    const auto found = std::ranges::find(_abilitySets, id, &AbilitySet::id);
    return found == _abilitySets.end() ? nullptr : &*found;
}

std::vector<Bot> PuzzleRules::botsOf(std::string_view group) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = _bots.find(_bots.contains(group) ? group : "default_data");
    // With neither the group nor the default present the list is empty, and PuzzleLineup throws.
    return found == _bots.end() ? std::vector<Bot>() : found->second;
}

std::array<int, OPPONENT_COUNT> PuzzleRules::rivalMascots(int stars) const {
    std::array<int, OPPONENT_COUNT> ids;
    ids.fill(_defaultAIMascot);
    auto next = ids.begin();
    for (const Mascot& mascot : _mascots) {
        // Mascots are taken in configuration order, not sorted by stars, and one that needs
        // exactly the user's stars counts as freed. With 10 stars and mascots that need 5, 10 and
        // 20, only the last is taken, and the remaining seats keep the default.
        if (mascot.stars > stars && next != ids.end()) {
            *next++ = mascot.id;
        }
    }
    return ids;
}

int PuzzleRules::avatarLook(std::string_view name) const {
    const auto found = std::ranges::find(_avatars, name, &Avatar::name);
    // The first avatar exists, because the constructor refuses an empty list.
    return (found == _avatars.end() ? _avatars.front() : *found).characterItems;
}

} // namespace models
