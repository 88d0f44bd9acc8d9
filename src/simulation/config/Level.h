#pragma once

#include "simulation/config/ExtraBubbleProbability.h"
#include "simulation/config/LevelMap.h"
#include "simulation/config/MapSegment.h"

#include <optional>
#include <vector>

namespace simulation {

/// What a race is played with: its length, its bubbles, its sends and the segments that its map is built from.
struct Level {
    int id = -1;
    int totalRows = -1;
    /// Seconds; negative for none.
    int timeLimit = -1;

    int sendPopThreshold = 0;
    int sendDropThreshold = 0;
    int sendPopMult = 0;
    int sendDropMult = 0;
    int sendPopDiv = 0;
    int sendDropDiv = 0;
    int sendMin = 0;
    int sendMax = 0;

    BubbleProbability cannonProbabilities;
    BubbleProbability incomingProbabilities;
    /// Applied while the map is generated, so alike for all players.
    std::vector<ExtraBubbleProbability> staticExtraProbabilities;
    /// Applied when a row first comes onto a board, with that player's own generator.
    std::vector<ExtraBubbleProbability> dynamicExtraProbabilities;
    std::vector<MapSegment> mapSegments;
    std::vector<const BubbleType*> randomCodes;

    /// Generates the whole map, from the bottom up. The order of the draws is shared with every peer.
    void fillMap(LevelMap& map, zintar::util::Random& random) const;
    /// A segment to lie on top of `last` (null for the first one). When none fits, the level's first segment.
    const MapSegment& findMapSegment(const MapSegment* last, zintar::util::Random& random) const;
    void modifyLineDynamic(MapRow row, zintar::util::Random& random) const;
    const BubbleType& randomGridType(zintar::util::Random& random) const;

    /// How many bubbles the pops and drops of one tick send, which may be 0; nothing when they set off no send.
    std::optional<int> sendCount(int popped, int dropped) const;
};

} // namespace simulation
