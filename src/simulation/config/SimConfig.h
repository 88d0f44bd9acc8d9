#pragma once

#include "simulation/SimVector.h"
#include "simulation/config/AbilityDB.h"
#include "simulation/config/BubbleTypeDB.h"
#include "simulation/config/LevelDB.h"
#include "simulation/paths/BezierPath.h"

namespace zintar::config {
class ConfigNode;
}
namespace zintar::util {
class CRC32;
}

namespace simulation {

/// The "sim" group of the configuration, checked and typed. All boards share one, which must outlive them.
/// Delays and durations are whole ticks, and positions are board units from the top left corner.
struct SimConfig {
    /// Ticks per second.
    double rate = 0;

    int rows = 0;
    /// Cells of a long row.
    int cols = 0;
    int height = 0;
    double bubbleRadius = 0;
    /// A shot touches a bubble when their centres are `bubbleRadius` plus this apart.
    double bubbleCollisionRadius = 0;
    double maxBounceCompression = 0;
    double bounceSlowdown = 0;
    int matchSize = 0;

    int startRows = 0;
    int minRows = 0;
    int maxRows = 0;
    int shiftToMin = 0;
    int shiftToMax = 0;
    int maxShiftRows = 0;
    int multiShiftDelay = 0;
    int shiftReloadDelay = 0;
    int incomingReloadDelay = 0;

    /// Radians per second.
    double turnSpeed = 0;
    /// Degrees.
    double maxAimAngle = 0;
    SimVector shotOrigin;
    SimVector nextBubblePos;
    BezierPath::ControlPoints newBubblePath;
    BezierPath::ControlPoints loadPath;
    BezierPath::ControlPoints unloadPath;
    int reloadDelay = 0;
    int abilityTriggerFireDelay = 0;
    int reloadTicks = 0;
    int newBubbleTicks = 0;
    /// A second shot may replace one that is still queued.
    bool canCancelLock = false;

    int crcFrequency = 0;
    int crcBacklogSize = 0;
    bool verboseCrcs = false;
    bool replayVerboseCrcs = false;

    AbilityDB abilities;
    BubbleTypeDB bubbleTypes;
    LevelDB levels;

    /// Throws an `Error` that names the key of anything a game could not be played with.
    static SimConfig fromJSON(const zintar::config::ConfigNode& sim);
    /// Reads the levels again, between games. When that throws, the old ones stay.
    void reloadLevels(const zintar::config::ConfigNode& sim);

    /// The seconds of one tick.
    double deltaTime() const { return 1 / rate; }
    int width() const;
    double rowHeight() const;
    /// Resolves a point whose negative coordinates count from the right and bottom edges.
    SimVector fixedPositionXY(double x, double y) const;

    /// Feeds the settings that shape the grid into a checksum.
    void crc(zintar::util::CRC32& checksum) const;
};

} // namespace simulation
