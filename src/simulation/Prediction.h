#pragma once

#include "simulation/SimVector.h"
#include "simulation/grid/GridPos.h"
#include "simulation/paths/LinePath.h"

#include <cstdint>
#include <vector>

namespace simulation {

class Bubble;

/// A shot to work out. It starts at the configuration's shot origin.
struct PredictionInput {
    SimVector dir;
    /// Board units per second.
    double speed = 1;
    /// Whether to record and time the flight.
    bool logPath = true;
};

/// What a bubble that lands in a given cell would do there.
struct ShotOutcome {
    int popped = 0;
    int dropped = 0;
    /// The size of the group that the shot completes.
    int chainSize = 0;
    /// Equal hashes mean the same group or, when the shot matches nothing, the same neighbours.
    std::int32_t chainHash = -1;
    /// The largest neighbouring group of another type.
    int unmatchedChainSize = 0;
    int matchingNeighbours = 0;
};

/// Where a shot goes. The `ShotOutcome` half is filled only by a result prediction.
struct PredictionOutput : ShotOutcome {
    bool valid = false;
    double speed = 0;
    /// The direction at the end of the flight.
    SimVector dir;
    /// Empty unless logged; stretched to end on a tick.
    LinePath path;
    /// Where it comes to rest; `NO_CELL` in the rare case that there is no room, and then it cannot be fired.
    GridPos outCell = NO_CELL;
    /// The bubble that stops it; null at the ceiling.
    const Bubble* collisionBubble = nullptr;
    /// The start of the flight's last straight stretch.
    SimVector pos;
    /// Wall bounces.
    int banks = 0;
    /// The bubbles that it flies through, and the path time of each before the stretching.
    std::vector<const Bubble*> destroyedBubbles;
    std::vector<double> destroyedTimes;
    int destroyed = 0;
    /// One of them is an ability spinner.
    bool destroyedAbility = false;

    /// Keeps the storage of the lists.
    void clear();
    void setResults(const ShotOutcome& outcome) { static_cast<ShotOutcome&>(*this) = outcome; }
};

/// A shot and its flight, valid until the board next changes.
struct Prediction {
    PredictionInput input;
    PredictionOutput output;
};

} // namespace simulation
