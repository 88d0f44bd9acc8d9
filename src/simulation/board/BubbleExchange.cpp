/*
 * Sends bubbles to an opponent and places those that arrive. Sending draws a count and the bubble
 * codes from the game generator and reports them as an event; receiving tries the grid's cells in
 * shuffled order. Both draw from the shared generator, so the order of calls affects later draws.
 */
#include "simulation/board/BubbleExchange.h"

#include "simulation/board/Board.h"
#include "simulation/board/SimContext.h"
#include "simulation/input_events/InputEvent.h"

#include <limits>

namespace simulation {

BubbleExchange::BubbleExchange(SimContext& context, Board& board, int simId)
    : _context(context), _board(board), _simId(simId) {
    _received.reserve(BubbleFactory::EXPECTED_BUBBLES);
}

void BubbleExchange::reset() {
    _targetId = NO_TARGET;
    _sendSequence = 0;
    _waitingBatches = 0;
    _received.clear();
    // Shuffling starts from the order that the last batch left, so a new game needs the plain
    // order back to be repeatable.
    resetRandomPos();
}

void BubbleExchange::sendForPopsAndDrops() {
    if (_targetId == NO_TARGET) {
        return;
    }
    const auto popped = static_cast<int>(_board.popped().size());
    const auto dropped = static_cast<int>(_board.dropped().size());
    if (const std::optional<int> count = _context.level->sendCount(popped, dropped)) {
        sendBubbles(*count, *count, std::nullopt);
    }
}

void BubbleExchange::sendBubbles(int min, int max, std::optional<SimVector> source) {
    std::vector<std::string>& codes = _context.report.newCodeList();
    // A count of 0 still reports an event, with no codes, and uses up a sequence number.
    for (int left = _context.random.randRange(min, max); left > 0; --left) {
        codes.push_back(_context.level->incomingProbabilities.randomValue(_context.random).value()->code);
    }
    // NaN stands for no source. It does not equal itself, so test for it with `std::isnan`.
    constexpr double NOWHERE = std::numeric_limits<double>::quiet_NaN();
    const SimVector from = source.value_or(SimVector{NOWHERE, NOWHERE});
    _context.report.push(BubblesSentEvent{_simId, _sendSequence++, _targetId, from.x, from.y, codes});
}

void BubbleExchange::receiveBubbles(const IncomingBubblesEvent& batch) {
    _context.random.shuffleVector(_randomPos);
    // A bubble just placed can hold further ones in cells that the pass has already left behind.
    while (placeInOnePass(batch)) {
    }
    --_waitingBatches;
    _context.report.push(BubblesReceivedEvent{batch.sender, batch.sendSequence, _received}, ChangeMask::GRID_CHANGED);
}

void BubbleExchange::resetRandomPos() {
    _randomPos.clear();
    for (int row = 0; row < _context.config.maxRows; ++row) {
        for (int col = 0; col < _context.config.cols; ++col) {
            _randomPos.push_back({row, col});
        }
    }
}

bool BubbleExchange::placeInOnePass(const IncomingBubblesEvent& batch) {
    const std::size_t placedBefore = _received.size();
    for (const GridPos cell : _randomPos) {
        // The size of `_received` is also the index of the next type, so the list must be empty
        // when a batch starts. With 2 of 5 placed, `types[2]` is next.
        if (_received.size() == batch.types.size()) {
            break;
        }
        if (cell.row > 0 && _board.grid().isOpen(cell) && _board.grid().hasNeighbour(cell)) {
            const BubbleType& type = _context.config.bubbleTypes.getType(batch.types[_received.size()]);
            _received.push_back(&_board.createInGrid(type, cell));
        }
    }
    return _received.size() > placedBefore;
}

} // namespace simulation
