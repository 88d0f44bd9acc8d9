#pragma once

#include "simulation/Prediction.h"
#include "simulation/game_events/GameEvent.h"

namespace simulation {

class Board;
struct SimConfig;

/// Bits of a bubble's `collFlags`: what the latest analysis has in store for it.
enum CollisionFlag : std::uint32_t {
    CF_POPPED = 1,
    CF_DROPPED = 2,
    CF_EXPLOSION_CENTER = 4,
    CF_LINE_EXPLOSION_CENTER = 8,
    CF_EXPLODED = 16,
    CF_LINE_EXPLODED = 32,
};

/// A bubble arriving in a cell. A real hitter is in the grid already; an imagined one still sits in the cannon, which
/// is why predictions of explosions are only roughly right.
struct Impact {
    GridPos cell;
    Bubble& hitter;
    /// The bubble that it touched; null at the ceiling.
    Bubble* hittee = nullptr;
    /// How many rounds of explosions may set off further ones.
    int explosionDepth = 0;
    /// Bubbles of the grid to count as popped already.
    BubbleList destroyed;
};

struct CollisionResult : ShotOutcome {
    /// The types that the chameleon rule gives the two; null for no change.
    const BubbleType* newHitterType = nullptr;
    const BubbleType* newHitteeType = nullptr;
};

/// Works out what pops, explodes and drops, and leaves it in the bubbles' `collFlags`. The board stays as it is.
CollisionResult calculateCollisionResults(const Impact& impact, const SimConfig& config, Board& board);

void clearCollFlags(Board& board);
/// Flags as dropped each unflagged bubble of the grid that no chain of such bubbles joins to the top row or to `spare`.
void flagUnconnectedDropped(Board& board, Bubble* spare);

} // namespace simulation
