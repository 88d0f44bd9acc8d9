/*
 * Builds the catalogue of levels from the configuration. Entries are first indexed by id, so that
 * an entry can inherit from one further down; then each entry with a numeric id is read into a
 * level, and the others serve only as bases. The bubble types and board settings of the
 * configuration object have to be ready by then, since codes are resolved to types and rows are
 * checked on the way.
 */
#include "simulation/config/LevelReader.h"

#include "simulation/config/Reading.h"
#include "simulation/config/SegmentReader.h"
#include "simulation/config/SimConfig.h"

#include <charconv>

namespace simulation {

namespace {

/// Nothing for an id with anything but digits in it, which marks a template.
std::optional<int> readLevelId(const ConfigNode& node) {
    const std::string text = readIdText(node);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    int id = 0;
    // With only digits left, overflow is the one way to fail: 2147483647 is accepted and
    // 2147483648 refused.
    if (std::from_chars(text.data(), text.data() + text.size(), id).ec != std::errc()) {
        node.fail("is too large");
    }
    return id;
}

ConfigNode findConfigEntryById(const ConfigNode& list, const ConfigNode& id) {
    for (const ConfigNode& entry : list.items()) {
        if (readIdText(entry["id"]) == readIdText(id)) {
            return entry;
        }
    }
    id.fail("names no entry of " + list.path());
}

void readSendRule(Level& level, const ConfigNode& entry) {
    level.sendPopThreshold = entry["pop_threshold"].integer(0);
    level.sendDropThreshold = entry["drop_threshold"].integer(0);
    level.sendPopMult = entry["pop_multiplier"].integer(0);
    level.sendDropMult = entry["drop_multiplier"].integer(0);
    // A divisor that is missing, 0 or negative becomes 1, so 6 pops with a multiplier of 2 count
    // as 12.
    level.sendPopDiv = std::max(1, entry["pop_divisor"].integer(0));
    level.sendDropDiv = std::max(1, entry["drop_divisor"].integer(0));
    level.sendMin = entry["send_min"].integer(0);
    level.sendMax = entry["send_max"].integer(0);
}

BubbleProbability readTable(const ConfigNode& pairs, const BubbleTypeDB& types) {
    BubbleProbability table;
    for (const ConfigNode& pair : pairs.items()) {
        // The limit shrinks with the running sum to keep the total within an int: after a weight
        // of 2000000000, the next may be at most 147483647.
        const int weight = readInt(pair.at(1), 0, std::numeric_limits<int>::max() - table.probabilitySum());
        table.addProbability(&findType(types, pair.at(0).text(), pair.at(0)), weight);
    }
    if (table.probabilitySum() == 0) {
        pairs.fail("needs a bubble with a weight above 0");
    }
    return table;
}

ExtraBubbleProbability readExtraBubbleProbability(const ConfigNode& rule, const BubbleTypeDB& types) {
    constexpr std::string_view EMPTY_CELL = " ";
    std::vector<const BubbleType*> replaces;
    for (const std::string& code : rule["replaces"].texts()) {
        // A code that no type has is harmless here: no cell can hold it.
        if (code == EMPTY_CELL || types.hasType(code)) {
            replaces.push_back(code == EMPTY_CELL ? nullptr : &types.getType(code));
        }
    }
    return {findType(types, rule["code"].text(), rule["code"]), rule["probability"].integer(0), std::move(replaces)};
}

Level loadLevel(int id, const InheritingEntry& entry, const ConfigNode& sendEntries, const SimConfig& config) {
    const BubbleTypeDB& types = config.bubbleTypes;
    Level level;
    level.id = id;
    level.totalRows = readInt(entry["total_rows"], config.startRows);
    level.timeLimit = entry["time_limit"].integer(0);
    // Without a send entry the numbers all stay 0, and `sendCount` answers 0 for a tick with pops
    // or drops.
    if (sendEntries && entry["send_bubbles"]) {
        readSendRule(level, findConfigEntryById(sendEntries, entry["send_bubbles"]));
    }
    level.cannonProbabilities = readTable(entry["cannon_types"], types);
    level.incomingProbabilities = readTable(entry["incoming_types"], types);
    for (const ConfigNode& rule : entry["extra_per_10000"].items()) {
        // The order within each list is kept, as a later rule can overwrite what an earlier one
        // placed.
        auto& rules = rule["dynamic"].boolean(false) ? level.dynamicExtraProbabilities : level.staticExtraProbabilities;
        rules.push_back(readExtraBubbleProbability(rule, types));
    }
    level.randomCodes = readTypes(types, entry["random_codes"]);
    if (level.randomCodes.empty()) {
        entry["random_codes"].fail("must not be empty");
    }
    // Has to follow `totalRows` and `randomCodes`, which it reads from the level for the height of
    // the map and the number of colours.
    level.mapSegments = loadMapSegments(entry["map_segments"], level, config);
    return level;
}

} // namespace

LevelDB loadLevels(const ConfigNode& sim, const SimConfig& config) {
    const std::vector<ConfigNode> entries = sim["levels"].items();
    EntryIndex lastOfId;
    for (const ConfigNode& entry : entries) {
        // The last entry of an id is the one to inherit from, in step with `addLevel`, where the
        // last level of an id also stays.
        lastOfId.insert_or_assign(readIdText(entry["id"]), entry);
    }

    LevelDB levels;
    for (const ConfigNode& entry : entries) {
        const InheritingEntry keys(entry, lastOfId);
        if (const std::optional<int> id = readLevelId(entry["id"])) {
            levels.addLevel(loadLevel(*id, keys, sim["send_bubbles"], config));
        }
    }
    return levels;
}

} // namespace simulation
