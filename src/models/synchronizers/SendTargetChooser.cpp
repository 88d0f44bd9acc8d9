/*
 * Ranks the other boards by an old height score and draws one by weighted rank, from a generator
 * seeded afresh for each call.
 */
#include "models/synchronizers/SendTargetChooser.h"

#include <algorithm>
#include <functional>

namespace models {
namespace {

using zintar::util::wrappingAdd;

constexpr int SEED_STRIDE = 65535;
/// Neighbouring seeds give similar first draws.
constexpr int DISCARDED_DRAWS = 2;

} // namespace

SendTargetChooser::SendTargetChooser(int latency, std::span<const int> sendSpread) : _latency(latency) {
    for (int rank = 0; rank < std::ssize(sendSpread); ++rank) {
        _spread.addProbability(rank, sendSpread[rank]);
    }
}

void SendTargetChooser::clear() {
    _heights.clear();
    _ranking.clear();
}

void SendTargetChooser::addBoard() {
    _heights.resize(_heights.size() + historyLength());
    _ranking.emplace_back();
}

int SendTargetChooser::chooseTarget(int board, int tick, int matchSeed) {
    zintar::util::Random random(wrappingAdd(wrappingAdd(matchSeed, board * SEED_STRIDE), tick));
    for (int i = 0; i < DISCARDED_DRAWS; ++i) {
        random.randInt();
    }

    const int boardCount = static_cast<int>(_ranking.size());
    // With a latency of 10, tick 25 looks at tick 15, well inside the ring of 21 entries.
    const int knownTick = tick - _latency;
    for (int index = 0; index < boardCount; ++index) {
        _ranking[index] = {knownTick < 0 ? 0 : _heights[slot(index, knownTick)], random.randInt(), index};
    }
    // The sender moves to the end, outside the sorted range, so it cannot choose itself.
    std::swap(_ranking[board], _ranking.back());
    std::sort(_ranking.begin(), _ranking.end() - 1, std::greater<>());

    // A rank beyond the other boards wraps round: with three boards, rank 3 becomes 3 % 2 = 1.
    return _ranking[_spread.randomValue(random).value_or(0) % (boardCount - 1)].simIndex;
}

} // namespace models
