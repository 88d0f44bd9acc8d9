#pragma once

#include "models/GroupedCatalogue.h"
#include "models/Puzzle.h"

namespace models {

/// The puzzles of every puzzle group.
class PuzzleDatabase : public GroupedCatalogue<Puzzle> {
public:
    void readConfig(const zintar::config::ConfigNode& groups) { readGroups(groups, "puzzles"); }

    /// Null for a miss. Of two puzzles with one id, the later is found.
    const Puzzle* getPuzzleById(std::string_view group, int id) const;
    /// Null when the group is absent or empty.
    const Puzzle* getRandomPuzzle(std::string_view group) const;
    /// The position of the group's first puzzle with that id; 0 when there is none.
    int getPuzzleIndexByLevelId(std::string_view group, int id) const;
};

} // namespace models
