/*
 * Looks puzzles up within one group by linear search, or draws one at random.
 */
#include "models/PuzzleDatabase.h"

#include "platform/Host.h"

#include <algorithm>

namespace models {

const Puzzle* PuzzleDatabase::getPuzzleById(std::string_view group, int id) const {
    const auto& puzzles = list(group);
    // Searches from the back, unlike `getPuzzleIndexByLevelId`: with ids 7, 9, 7, looking up 7
    // gives the third puzzle here but index 0 there.
    const auto found = std::ranges::find(puzzles.rbegin(), puzzles.rend(), id, &Puzzle::id);
    return found == puzzles.rend() ? nullptr : &*found;
}

const Puzzle* PuzzleDatabase::getRandomPuzzle(std::string_view group) const {
    const auto& puzzles = list(group);
    return puzzles.empty() ? nullptr : &puzzles[platform::host().random().index(puzzles.size())];
}

int PuzzleDatabase::getPuzzleIndexByLevelId(std::string_view group, int id) const {
    const auto& puzzles = list(group);
    const auto found = std::ranges::find(puzzles, id, &Puzzle::id);
    // A result of 0 can mean the first puzzle or a miss.
    return found == puzzles.end() ? 0 : static_cast<int>(found - puzzles.begin());
}

} // namespace models
