/*
 * Upgrades old JSON in two stages. A flat record is first split into modules; then each stored
 * module that the profile also has is taken through STEPS, one version at a time, until it matches
 * the running module. Parts of the wrong type only turn the answer false, while a version that no
 * step starts from throws.
 */
#include "models/user_profile/ProfileConversions.h"

#include "foundation/util/Error.h"
#include "models/JsonValues.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "models/user_profile/SharedModule.h"
#include "models/user_profile/UserProfile.h"
#include "platform/Host.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace models {
namespace {

using nlohmann::json;

constexpr int FLAT_RECORD_VERSION = 1;
constexpr int FIRST_MODULAR_VERSION = 3;

struct Step {
    std::string_view module;
    int from;
    int to;
    void (*convert)(json& module);
};

void dropLives(json& puzzle) {
    platform::host().console().trace("Convert profile");
    puzzle.erase("lives");
    puzzle.erase("last_life_at");
}

// Raising the version of a module listed here needs a step from the previous version, or older
// records fail to load. The step from 2 to 3 changes only the number, so a module at 2 goes to 3
// and then loses its lives on the way to 4.
constexpr std::array STEPS{
    Step{PuzzleModeModule::NAME, 2, 3, [](json&) {}},
    Step{PuzzleModeModule::NAME, 3, 4, dropLives},
};

std::optional<int> versionOf(const json& object) {
    const json* version = findMember(object, "version");
    return version ? asInteger(*version) : std::nullopt;
}

/// Those of the keys that `source` has.
json pick(const json& source, std::initializer_list<const char*> keys) {
    json picked = json::object();
    for (const char* key : keys) {
        if (const json* member = findMember(source, key)) {
            picked[key] = *member;
        }
    }
    return picked;
}

/// Before there were modules, the record was one flat object. False when its puzzle progress was no object.
bool splitIntoModules(json& data) {
    const json progress = data.value("puzzle_mode", json());
    // The new modules get no "version" of their own, so `updateModule` leaves them as they are
    // built here.
    json puzzle = pick(data, {"coins", "premium_coins"});
    puzzle.update(
        pick(progress, {"last_puzzle", "last_used_ability_set", "lives", "last_life_at", "last_used_mascot"}));
    if (const json* stars = findMember(progress, "puzzle_stars")) {
        // Flat records held stars without a group, so they all go to the group "normal": {"5": 3}
        // becomes {"normal": {"5": 3}}.
        puzzle["puzzle_stars"]["normal"] = *stars;
    }

    json modules;
    modules[SharedModule::NAME] = pick(data, {"sound_volume", "music_volume"});
    modules[PuzzleModeModule::NAME] = std::move(puzzle);
    data["modules"] = std::move(modules);
    data["version"] = FIRST_MODULAR_VERSION;
    // `pick` copied the values, so the flat originals go now. "loadout" and "inventory" are
    // removed without being carried over.
    for (const char* key :
         {"sound_volume", "music_volume", "coins", "premium_coins", "loadout", "inventory", "puzzle_mode"}) {
        data.erase(key);
    }
    // Missing progress reads as null and counts as whole; text or a number in its place does not.
    return progress.is_null() || progress.is_object();
}

void updateModule(std::string_view name, json& module, int currentVersion) {
    std::optional<int> version = versionOf(module);
    // A module without any steps is passed on whatever its version, and its own fromJSON takes
    // what it finds.
    if (!version || std::ranges::count(STEPS, name, &Step::module) == 0) {
        return;
    }
    while (version != currentVersion) {
        const auto* step = std::ranges::find_if(
            STEPS, [&](const Step& candidate) { return candidate.module == name && candidate.from == version; });
        // Also the end for a version above the current one: with steps from 2 and 3 only, a stored
        // 5 finds none.
        if (step == STEPS.end()) {
            throw zintar::util::Error("Failed to update profile");
        }
        step->convert(module);
        version = step->to;
        module["version"] = step->to;
    }
}

} // namespace

bool ProfileConversions::updateProfile(const UserProfile& profile, json& data) {
    bool whole = true;
    // The version alone does not settle it: a profile that holds just the shared module also has
    // version 1, but keeps its volumes inside "modules".
    if (versionOf(data) == FLAT_RECORD_VERSION && data.contains("sound_volume")) {
        whole = splitIntoModules(data);
    }
    if (!data.contains("modules") || !data["modules"].is_object()) {
        return whole;
    }
    for (const auto& [name, object] : data["modules"].items()) {
        if (const ProfileModule* module = profile.getModule(name)) {
            updateModule(name, object, module->moduleVersion());
        }
    }
    return whole;
}

} // namespace models
