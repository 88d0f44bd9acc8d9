#pragma once

#include "models/game_modes/PuzzleRules.h"

#include <deque>

namespace models {

class Player;
struct Puzzle;
class PuzzleModeModule;
class StoreItemDatabase;

/// Who races in one puzzle: each seat's look, name, mascot, abilities and rating.
class PuzzleLineup {
public:
    /// Draws the order of the rivals. Throws when the group has no bot apart from the puzzle's own character.
    PuzzleLineup(const Puzzle& puzzle, std::string_view group, const PuzzleRules& rules,
                 const PuzzleModeModule& progress, const StoreItemDatabase& looks);

    /// Both throw for a look that the store lacks.
    void seatUser(Player& user, const std::vector<int>& abilities) const;
    void seatRival(Player& rival) const;

private:
    void seat(Player& player, const Bot& character, int mascotId) const;

    const Puzzle& _puzzle;
    const StoreItemDatabase& _looks;
    std::deque<Bot> _bots;
    std::array<int, OPPONENT_COUNT> _rivalMascots;
    int _userLook;
    int _userMascot;
};

} // namespace models
