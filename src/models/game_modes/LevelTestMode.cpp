/*
 * Runs a race on a scratch level that is built from the stored options and put into the
 * simulation's configuration. The constructor loads the options; each initialization then reads
 * the store again, installs the level, seeds and equips the players and writes the options back.
 * That second read matters only for the hand-written segments and the keys to be kept, since the
 * options in memory win over the stored ones. If it fails, a null record stands in and nothing is
 * written.
 */
#include "models/game_modes/LevelTestMode.h"

#include "app/Config.h"
#include "models/JsonValues.h"
#include "models/NameGenerator.h"
#include "models/ai/AIEloSkillCalculator.h"
#include "models/synchronizers/SinglePlayerSynchronizer.h"
#include "platform/Host.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace models {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

void report(const char* prefix, const std::exception& error) {
    platform::host().console().trace(prefix + std::string(error.what()));
}

/// Nothing for a file that is there but cannot be read: it may hold a map drawn by hand, and is not written over.
std::optional<json> readRecord() {
    try {
        const auto stored = platform::host().store().read(LevelTestMode::STORE_NAME);
        // Text that parses to anything but an object makes get throw, so a stored array counts as
        // unreadable too. A missing file gives an empty object, which may be written.
        return stored ? json(json::parse(*stored).get<json::object_t>()) : json::object();
    } catch (const std::exception& error) {
        report("Level test options failed to load: ", error);
        return std::nullopt;
    }
}

void writeRecord(const json& record) {
    try {
        platform::host().store().write(LevelTestMode::STORE_NAME, platform::asBytes(record.dump(4)));
    } catch (const std::exception& error) {
        report("Could not save the level test options: ", error);
    }
}

bool isTestLevel(const ordered_json& level) {
    // The id may be the number 9999 or the text "9999". A level without an id yields null and
    // matches neither.
    const ordered_json id = level.value("id", ordered_json());
    return id == LevelTestMode::TEST_LEVEL || id == std::to_string(LevelTestMode::TEST_LEVEL);
}

} // namespace

LevelTestMode::LevelTestMode(const ModeServices& services)
    : GameMode(SEAT_COUNT, std::make_unique<SinglePlayerSynchronizer>(services.simConfig.deltaTime()), services),
      options{.nPlayers = SEAT_COUNT, .baseLevel = 0},
      _defaultRating(AIEloSkillCalculator::getMaxEloRating()) {
    options.load(readRecord().value_or(json()), _defaultRating);
    ensureBaseLevel();
}

void LevelTestMode::onInitializeGame() {
    std::optional<json> record = readRecord();
    // The options are public, so the base level may have changed since the constructor checked it.
    ensureBaseLevel();
    installTestLevel(record.value_or(json()));
    seedPlayers(TEST_LEVEL);
    for (const auto& player : players()) {
        // The look comes first, because a rival's name is made from it.
        player->loadout().randomize();
        if (player->id() == PID_USER) {
            player->setName("Player");
            player->initData().abilities = options.playerAbilities;
        } else {
            setUpRival(*player);
        }
    }
    if (record) {
        options.save(*record);
        writeRecord(*record);
    }
}

void LevelTestMode::ensureBaseLevel() {
    std::vector<int> ids = services().simConfig.levels.getLevelList();
    // The test level cannot be its own base.
    std::erase(ids, TEST_LEVEL);
    // With levels 3 and 7 and a base of 0, the base becomes 3; a base of 7 stays. An empty list
    // leaves the base as it is.
    if (!ids.empty() && std::ranges::count(ids, options.baseLevel) == 0) {
        options.baseLevel = ids.front();
    }
}

void LevelTestMode::installTestLevel(const json& record) {
    ordered_json level{{"id", std::to_string(TEST_LEVEL)}, {"base", options.baseLevel}};
    if (const json* segments = findMember(record, "map_segments")) {
        level["map_segments"] = *segments;
    }

    ordered_json levels = *app::Config::at("sim.levels").required().json();
    // Drops the entry of an earlier race, so that repeated races do not pile up copies.
    if (const auto old = std::find_if(levels.begin(), levels.end(), isTestLevel); old != levels.end()) {
        levels.erase(old);
    }
    levels.push_back(std::move(level));
    // The configuration must hold the new list before the reload, which reads from it.
    app::Config::instance().set("sim.levels", levels);
    services().simConfig.reloadLevels(app::Config::at("sim"));
}

void LevelTestMode::setUpRival(Player& rival) const {
    // An id below PID_ZINTAR0 wraps to a huge index, and like a seat past the end of the list it
    // gets the default rating.
    const auto index = static_cast<std::size_t>(rival.id() - PID_ZINTAR0);
    rival.setEloRating(index < options.aiSkillLevels.size() ? options.aiSkillLevels[index] : _defaultRating);
    rival.setName(NameGenerator::generateNameFromLoadout(rival.loadout()));
    rival.initData().abilities = options.zintarAbilities;
}

} // namespace models
