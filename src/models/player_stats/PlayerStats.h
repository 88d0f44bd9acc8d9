#pragma once

#include "simulation/game_events/GameEvent.h"

#include <map>

namespace models {

/// What one player has achieved in the current race.
class PlayerStats {
public:
    using TypeCounts = std::map<const simulation::BubbleType*, int>;

    explicit PlayerStats(int id) : _id(id) {}

    int id() const { return _id; }
    /// The board's height score.
    int currentScore() const { return _currentScore; }
    /// Popped and dropped.
    int bubbleCount() const { return _bubbleCount; }
    int shotsFired() const { return _shotsFired; }
    /// The bubbles that shots flew through.
    const TypeCounts& destroyedTypes() const { return _destroyedTypes; }

    void setCurrentScore(int score) { _currentScore = score; }
    void poppedBubbles(simulation::BubbleList bubbles);
    void droppedBubbles(simulation::BubbleList bubbles) { _bubbleCount += static_cast<int>(bubbles.size()); }
    void fired() { ++_shotsFired; }
    void reset() { *this = PlayerStats(_id); }

    /// The higher score; then more bubbles, fewer shots, the lower id.
    bool ranksBefore(const PlayerStats& other) const;

private:
    int _id;
    int _currentScore = 0;
    int _bubbleCount = 0;
    int _shotsFired = 0;
    TypeCounts _destroyedTypes;
};

} // namespace models
