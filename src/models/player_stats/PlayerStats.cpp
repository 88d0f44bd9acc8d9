/*
 * Adds popped bubbles to a player's tallies and decides which of two players stands higher.
 */
#include "models/player_stats/PlayerStats.h"

#include "simulation/Bubble.h"

#include <tuple>

namespace models {

void PlayerStats::poppedBubbles(simulation::BubbleList bubbles) {
    _bubbleCount += static_cast<int>(bubbles.size());
    for (const simulation::Bubble* bubble : bubbles) {
        if (bubble->gameFlags & simulation::Bubble::GF_DESTROYED) {
            ++_destroyedTypes[bubble->type];
        }
    }
}

// Shots and id are swapped between the sides, so smaller wins there: with score and bubbles equal,
// 3 shots rank before 4.
bool PlayerStats::ranksBefore(const PlayerStats& other) const {
    return std::tie(_currentScore, _bubbleCount, other._shotsFired, other._id) >
           std::tie(other._currentScore, other._bubbleCount, _shotsFired, _id);
}

} // namespace models
