#pragma once

#include "foundation/util/Probability.h"

#include <span>
#include <vector>

namespace models {

/// Chooses the board that another board's bubbles go to, mostly the one in the lead.
///
/// Every peer must choose alike, so the choice rests on the match seed and on heights that are old enough for all
/// peers to know them. Every constant and tie-break here is part of the match protocol.
class SendTargetChooser {
public:
    /// `sendSpread` weighs the other boards by rank, the best first.
    SendTargetChooser(int latency, std::span<const int> sendSpread);

    void clear();
    /// Boards are known by the order in which they were added.
    void addBoard();
    void recordHeight(int board, int tick, int heightScore) { _heights[slot(board, tick)] = heightScore; }
    /// Needs two boards at least.
    int chooseTarget(int board, int tick, int matchSeed);

private:
    /// One board's place in the ranking. The fields are in the order of the tie-breaks; higher ranks first.
    struct SendHelper {
        int heightScore;
        int rand;
        int simIndex;

        auto operator<=>(const SendHelper&) const = default;
    };

    int historyLength() const { return 2 * _latency + 1; }
    int slot(int board, int tick) const { return board * historyLength() + tick % historyLength(); }

    int _latency;
    zintar::util::Probability<int> _spread;
    /// A ring of recent height scores for each board.
    std::vector<int> _heights;
    std::vector<SendHelper> _ranking;
};

} // namespace models
