/*
 * Turns the "sim" node into typed settings in one pass whose order matters. The rate comes first
 * because durations are multiplied by it, then the geometry, which bounds the scrolling limits and
 * resolves the cannon's negative coordinates. Bubble types precede the abilities that take them,
 * and the levels come last, as their loader is handed the config itself.
 */
#include "simulation/config/SimConfig.h"

#include "foundation/util/CRC32.h"
#include "foundation/util/Numbers.h"
#include "simulation/config/CatalogueReader.h"
#include "simulation/config/LevelReader.h"
#include "simulation/config/Reading.h"
#include "simulation/grid/Grid.h"

namespace simulation {

namespace {

/// A fire input names its cell in two signed bytes.
constexpr int MAX_GRID_SIZE = 128;
constexpr double RIGHT_ANGLE = 90;

/// Truncates with no allowance for rounding, exactly as every peer does.
int readTicks(const ConfigNode& seconds, const SimConfig& config) {
    // At a rate of 100, 0.29 seconds gives 28 ticks, since the product falls just below 29;
    // rounding here would put a peer one tick off.
    return zintar::util::toInt(seconds.number(0) * config.rate);
}

double readNonNegative(const ConfigNode& node) {
    if (node.number(0) < 0) {
        node.fail("must not be negative");
    }
    return node.number(0);
}

BezierPath::ControlPoints readControlPoints(const ConfigNode& list, const SimConfig& config) {
    BezierPath::ControlPoints points;
    // The path type fixes how many points are read; further entries in the list are not looked at.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SimVector written{list.at(i).at(0).number(), list.at(i).at(1).number()};
        points[i] = config.fixedPositionXY(written.x, written.y);
    }
    return points;
}

SimVector readPoint(const ConfigNode& point, const SimConfig& config) {
    return config.fixedPositionXY(point["x"].number(0), point["y"].number(0));
}

void readGeometry(SimConfig& config, const ConfigNode& sim) {
    config.rows = readInt(sim["rows"], 2, MAX_GRID_SIZE);
    // Shifts carry rows round from one end of the grid to the other, so an odd count would bring
    // two rows of equal length together.
    if (config.rows % 2 != 0) {
        sim["rows"].fail("must be even");
    }
    config.cols = readInt(sim["cols"], 2, MAX_GRID_SIZE);
    config.height = sim["height"].integer(0);
    config.bubbleRadius = readPositive(sim["bubbles.radius"]);
    config.bubbleCollisionRadius = readNonNegative(sim["bubbles.collision_radius"]);
    config.maxBounceCompression = readNonNegative(sim["max_bounce_compression"]);
    config.bounceSlowdown = readNonNegative(sim["bounce_slowdown"]);
    config.matchSize = sim["match_size"].integer(0);
    // With at least 2 columns this happens only when the width truncates to 0: radius 0.2 and 2
    // columns give 0.8, hence 0, which is not above 0.4.
    if (config.width() <= 2 * config.bubbleRadius) {
        sim["bubbles.radius"].fail("leaves a shot no room between the walls");
    }
}

void readScrolling(SimConfig& config, const ConfigNode& sim) {
    // A shot must be able to land below the deepest row, and a scroll must never call for the opposite one.
    config.maxRows = readInt(sim["max_rows"], 1, config.rows - 1);
    // `maxRows` caps this and the next two, so it has to be read before them. With 12 rows and a
    // `maxRows` of 9, `startRows` may be 1 to 9.
    config.startRows = readInt(sim["start_rows"], 1, config.maxRows);
    config.minRows = readInt(sim["min_rows"], 1, config.maxRows);
    config.shiftToMin = readInt(sim["shift_to_min"], 0, config.maxRows);
    // Bounded from below by `minRows`, which must therefore be set already.
    config.shiftToMax = readInt(sim["shift_to_max"], config.minRows);
    config.maxShiftRows = readInt(sim["max_shift_rows"], 1);
    config.multiShiftDelay = readTicks(sim["multi_shift_delay"], config);
    config.shiftReloadDelay = readTicks(sim["shift_reload_delay"], config);
    config.incomingReloadDelay = readTicks(sim["incoming_reload_delay"], config);
}

void readCannon(SimConfig& config, const ConfigNode& cannon) {
    config.turnSpeed = readPositive(cannon["turn_speed"]);
    config.maxAimAngle = readPositive(cannon["max_aim_angle"]);
    if (config.maxAimAngle > RIGHT_ANGLE) {
        cannon["max_aim_angle"].fail("must be at most 90 degrees");
    }
    config.shotOrigin = readPoint(cannon["shot_origin"].required(), config);
    config.nextBubblePos = readPoint(cannon["next_bubble_pos"].required(), config);
    config.newBubblePath = readControlPoints(cannon["new_bubble_path"], config);
    config.loadPath = readControlPoints(cannon["load_path"], config);
    config.unloadPath = readControlPoints(cannon["unload_path"], config);
    config.reloadDelay = readTicks(cannon["reload_delay"], config);
    config.abilityTriggerFireDelay = readTicks(cannon["ability_trigger_fire_delay"], config);
    config.reloadTicks = readTicks(cannon["reload_time"], config);
    config.newBubbleTicks = readTicks(cannon["new_bubble_time"], config);
    config.canCancelLock = cannon["can_cancel_lock"].boolean(false);
}

void readChecksums(SimConfig& config, const ConfigNode& sim) {
    config.crcFrequency = readInt(sim["crc_frequency"], 1);
    // An absent key gives 1, which is also the least that a written value may be.
    config.crcBacklogSize = sim.has("crc_backlog") ? readInt(sim["crc_backlog"], 1) : 1;
    config.verboseCrcs = sim["verbose_crcs"].boolean(false);
    config.replayVerboseCrcs = sim["replay_verbose_crcs"].boolean(false);
}

} // namespace

SimConfig SimConfig::fromJSON(const ConfigNode& sim) {
    SimConfig config;
    config.rate = readPositive(sim["rate"]);
    readGeometry(config, sim);
    readScrolling(config, sim);
    readCannon(config, sim["cannon"]);
    readChecksums(config, sim);
    config.bubbleTypes = loadBubbleTypes(sim["bubble_types"]);
    config.abilities = loadAbilities(sim["abilities"], config.bubbleTypes);
    config.reloadLevels(sim);
    return config;
}

void SimConfig::reloadLevels(const ConfigNode& sim) {
    // The assignment takes place only after `loadLevels` has returned, so a throw cannot leave a
    // half-read set behind.
    levels = loadLevels(sim, *this);
}

int SimConfig::width() const {
    // A long row spans the board and the fraction is dropped: radius 10.3 with 7 columns gives
    // 144, not 144.2.
    return zintar::util::toInt(bubbleRadius * 2 * cols);
}

double SimConfig::rowHeight() const {
    return rowHeightFor(bubbleRadius);
}

SimVector SimConfig::fixedPositionXY(double x, double y) const {
    // On a board 320 wide and 480 high, (-20, -30) becomes (300, 450). Zero means the left or top
    // edge, so the right edge has to be written as the full width.
    return {x < 0 ? width() + x : x, y < 0 ? height + y : y};
}

// A CRC depends on the order of its input, so moving, adding or dropping a line changes the result
// for the same settings.
void SimConfig::crc(zintar::util::CRC32& checksum) const {
    checksum.crcInt(cols, "cols");
    checksum.crcInt(rows, "rows");
    checksum.crcInt(startRows, "startRows");
    checksum.crcInt(minRows, "minRows");
    checksum.crcInt(maxRows, "maxRows");
    checksum.crcInt(shiftToMin, "shiftToMin");
    checksum.crcInt(shiftToMax, "shiftToMax");
    checksum.crcInt(maxShiftRows, "maxShiftRows");
    checksum.crcInt(multiShiftDelay, "multiShiftDelay");
    checksum.crcInt(shiftReloadDelay, "shiftReloadDelay");
    checksum.crcInt(incomingReloadDelay, "incomingReloadDelay");
    checksum.crcInt(height, "height");
}

} // namespace simulation
