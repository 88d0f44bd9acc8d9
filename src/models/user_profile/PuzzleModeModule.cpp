/*
 * Holds the puzzle progress in one block of values, with a second block of configured defaults
 * that a reset copies over it. Setters change the values and mark the profile, which saves later;
 * getters read memory only. `toJSON` and `fromJSON` mirror each other, so a member's key must be
 * the same in both. Stars are kept by group and then by puzzle id, and a group or puzzle that is
 * not stored reads as having none.
 */
#include "models/user_profile/PuzzleModeModule.h"

#include "app/Config.h"
#include "foundation/util/Numbers.h"
#include "models/JsonValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>

namespace models {
namespace {

nlohmann::json textOrNull(const std::string& text) {
    return text.empty() ? nlohmann::json() : nlohmann::json(text);
}

} // namespace

PuzzleModeModule::PuzzleModeModule() : ProfileModule(VERSION) {
    const auto config = app::Config::at("user.profile.puzzle");
    _defaults.coins = config["start_coins"].integer();
    _defaults.premiumCoins = config["start_premium_coins"].integer();
    _defaults.lastPuzzleGroup = config["default_puzzle_group"].text();
    _defaults.avatar = config["default_avatar"].text("");
    // Makes the getters answer with the defaults even before a load.
    _values = _defaults;
}

void PuzzleModeModule::setCoins(int coins) {
    _values.coins = std::max(coins, 0);
    setDirty();
}

void PuzzleModeModule::setPremiumCoins(int gems) {
    _values.premiumCoins = std::max(gems, 0);
    setDirty();
}

void PuzzleModeModule::setLastUsedMascot(int id) {
    _values.lastUsedMascot = id;
    setDirty();
}

void PuzzleModeModule::setLastUsedAbilitySet(int id) {
    _values.lastUsedAbilitySet = id;
    setDirty();
}

void PuzzleModeModule::setLastPuzzle(std::string_view group, int id) {
    // Group and id change together, because stars are looked up by the pair and ids may repeat
    // between groups.
    _values.lastPuzzleGroup = group;
    _values.lastPuzzle = id;
    setDirty();
}

void PuzzleModeModule::setAvatar(std::string_view name) {
    _values.avatar = name;
    setDirty();
}

void PuzzleModeModule::setUserHasRatedApp() {
    _values.hasUserRatedApp = true;
    setDirty();
}

void PuzzleModeModule::setPuzzleStars(std::string_view group, int id, int stars) {
    // Creates the group and the entry when they are missing. `operator[]` needs a real string as
    // its key, unlike the lookup in `starsOf`.
    _values.puzzleStars[std::string(group)][id] = stars;
    setDirty();
}

int PuzzleModeModule::getPuzzleStars(std::string_view group, int id) const {
    const StarsById& stars = starsOf(group);
    const auto found = stars.find(id);
    return found == stars.end() ? 0 : found->second;
}

int PuzzleModeModule::getPuzzleStarCount(std::string_view group) const {
    int count = 0;
    for (const auto& [id, stars] : starsOf(group)) {
        // Adds up stars, not puzzles: ratings of 3, 2 and 0 give 5. The values come from a stored
        // file and can be of any size, hence an addition that wraps.
        count = zintar::util::wrappingAdd(count, stars);
    }
    return count;
}

std::vector<int> PuzzleModeModule::getPuzzleStarIds(std::string_view group) const {
    std::vector<int> ids;
    // The map is sorted, so the ids come out in ascending order.
    for (const auto& [id, stars] : starsOf(group)) {
        ids.push_back(id);
    }
    return ids;
}

nlohmann::json PuzzleModeModule::toJSON() const {
    auto groups = nlohmann::json::object();
    for (const auto& [group, starsById] : _values.puzzleStars) {
        // Writes an object even for a group without entries. JSON keys are text, so puzzle 12 with
        // 3 stars in "normal" becomes {"normal": {"12": 3}}, and `readStars` turns the key back
        // into a number.
        auto& puzzles = groups[group] = nlohmann::json::object();
        for (const auto& [id, stars] : starsById) {
            puzzles[std::to_string(id)] = stars;
        }
    }
    // The module's version is missing on purpose here: `UserProfile::buildRecord` adds it.
    return {
        {"coins", _values.coins},
        {"premium_coins", _values.premiumCoins},
        {"last_used_mascot", _values.lastUsedMascot},
        {"last_used_ability_set", _values.lastUsedAbilitySet},
        {"last_puzzle_group", textOrNull(_values.lastPuzzleGroup)},
        {"last_puzzle", _values.lastPuzzle},
        {"puzzle_stars", std::move(groups)},
        {"avatar", textOrNull(_values.avatar)},
        {"has_user_rated_app", _values.hasUserRatedApp},
    };
}

bool PuzzleModeModule::fromJSON(const nlohmann::json& json) {
    // Every member is read, whatever became of the one before.
    const std::array whole = {
        readMember(json, "coins", _values.coins),
        readMember(json, "premium_coins", _values.premiumCoins),
        readMember(json, "last_used_mascot", _values.lastUsedMascot),
        readMember(json, "last_used_ability_set", _values.lastUsedAbilitySet),
        readMember(json, "last_puzzle_group", _values.lastPuzzleGroup),
        readMember(json, "last_puzzle", _values.lastPuzzle),
        readMember(json, "avatar", _values.avatar),
        readMember(json, "has_user_rated_app", _values.hasUserRatedApp),
    };
    // A record without any stars counts as whole.
    bool stars = true;
    if (const auto* groups = findMember(json, "puzzle_stars")) {
        stars = groups->is_object() && readStars(*groups);
    }
    return stars && std::ranges::all_of(whole, std::identity());
}

const PuzzleModeModule::StarsById& PuzzleModeModule::starsOf(std::string_view group) const {
    // One shared empty map stands in for an unknown group, so a reference can be returned and a
    // query adds no group.
    static const StarsById none;
    const auto found = _values.puzzleStars.find(group);
    return found == _values.puzzleStars.end() ? none : found->second;
}

bool PuzzleModeModule::readStars(const nlohmann::json& groups) {
    bool whole = true;
    for (const auto& [group, puzzles] : groups.items()) {
        // A bad group is skipped and leaves its stars in memory as they were; the groups after it
        // are still read.
        if (!puzzles.is_object()) {
            whole = false;
            continue;
        }
        // Starts the group afresh instead of merging, while groups that the record does not name
        // stay. This is why the defaults are loaded before a record.
        StarsById& starsById = _values.puzzleStars[group] = {};
        for (const auto& [key, value] : puzzles.items()) {
            const auto id = parseInteger(key);
            const auto stars = asInteger(value);
            // One bad entry costs only itself: from {"12": 3, "x": 1}, puzzle 12 is kept and the
            // answer is false.
            if (id && stars) {
                starsById[*id] = *stars;
            } else {
                whole = false;
            }
        }
    }
    return whole;
}

} // namespace models
