/*
 * Keeps the depth of the board within limits by moving rows between the end of a level map and the
 * top of the grid. `reshuffleRows` asks `rowsDue` for a signed count, shifts that way and reports
 * it. The map shrinks as rows come in and grows as they go back, so its size also gives the scroll
 * position.
 */
#include "simulation/board/Scroller.h"

#include "simulation/board/Board.h"
#include "simulation/board/GapFiller.h"
#include "simulation/board/SimContext.h"

namespace simulation {

namespace {

/// Bubbles that have just left the grid scroll with it, so that their animations start in the right place.
void moveDown(const std::vector<Bubble*>& bubbles, double distance) {
    for (Bubble* bubble : bubbles) {
        bubble->pos.y += distance;
    }
}

} // namespace

Scroller::Scroller(SimContext& context, Board& board) : _context(context), _board(board), _map(context.config.cols) {}

void Scroller::reset() {
    _context.level->fillMap(_map, _context.random);
    _totalRows = _map.size();
    _returnedRows = 0;
    _lastShift = SimContext::LONG_AGO;

    const int startRows = _context.config.startRows;
    // Map row `_totalRows - startRows` will land in grid row 0, so the two must be equally long.
    if (std::ssize(_map.row(_totalRows - startRows)) != _board.grid().getColsInRow(0)) {
        // Turns row 0 into a short row.
        _board.grid().shiftDown(1);
    }
    shiftRowsOn(startRows);
}

int Scroller::reshuffleRows() {
    const int rows = rowsDue();
    if (rows == 0) {
        return 0;
    }
    if (rows > 0) {
        shiftDown(rows);
    } else {
        shiftUp(-rows);
    }
    _lastShift = _context.currentTick;
    _context.report.push(ShiftedEvent{_board.shifted(), rows, position(), rows * _board.grid().rowHeight(),
                                      static_cast<double>(position()) / _totalRows},
                         ChangeMask::GRID_CHANGED);
    return std::abs(rows);
}

int Scroller::rowsDue() const {
    const SimConfig& config = _context.config;
    const int depth = _board.grid().getMaxOccupiedRow() + 1;
    if (depth < config.minRows && !_map.empty()) {
        if (_context.currentTick - _lastShift < config.multiShiftDelay) {
            return 0;
        }
        // With `minRows` 5, `shiftToMin` 7, `maxShiftRows` 2 and depth 4, 3 rows are wanted and 2
        // come in, if the map still has them.
        return std::min({config.maxShiftRows, std::max(config.minRows, config.shiftToMin) - depth, _map.size()});
    }
    if (depth > config.maxRows) {
        // The result is negative for up. Unlike the way down, this waits for no delay.
        return -std::min(config.maxShiftRows, depth - std::min(config.maxRows, config.shiftToMax));
    }
    return 0;
}

void Scroller::shiftDown(int rows) {
    // The grid must move first, to free the top rows that `shiftRowsOn` fills.
    _board.grid().shiftDown(rows);
    moveDown(_board.popped(), rows * _board.grid().rowHeight());
    moveDown(_board.dropped(), rows * _board.grid().rowHeight());
    shiftRowsOn(rows);
}

void Scroller::shiftUp(int rows) {
    // The top rows must be copied to the map before the grid shifts up over them.
    shiftRowsOff(rows);
    _board.fixChainSizes();
    _board.grid().shiftUp(rows);
    moveDown(_board.shifted(), -rows * _board.grid().rowHeight());
}

void Scroller::shiftRowsOn(int count) {
    const int first = _map.size() - count;
    // The returned rows are the lowest of those coming in. With `count` 3 and 2 returned rows,
    // only row 0 is fresh; with 5 returned, none is, and 3 stay marked as returned.
    const int freshRows = count - _returnedRows;
    for (int row = 0; row < count; ++row) {
        const MapRow cells = _map.row(first + row);
        if (row < freshRows) {
            _context.level->modifyLineDynamic(cells, _context.personalRandom);
        }
        for (int col = 0; col < std::ssize(cells); ++col) {
            if (cells[col] != nullptr) {
                _board.createInGrid(*cells[col], {row, col});
            }
        }
    }
    _returnedRows = std::max(0, -freshRows);
    _map.resize(first);
    fillGaps(_board, *_context.level, _context.random);
}

void Scroller::shiftRowsOff(int count) {
    const int first = _map.size();
    _map.resize(first + count);
    for (int row = 0; row < count; ++row) {
        // The map row takes the length of the grid row, so that long and short rows still
        // alternate correctly when they come back.
        const MapRow cells = _map.resizeRow(first + row, _board.grid().getColsInRow(row));
        for (int col = 0; col < std::ssize(cells); ++col) {
            Bubble* bubble = _board.grid().at({row, col});
            cells[col] = bubble != nullptr ? bubble->type : nullptr;
            if (bubble != nullptr) {
                _board.shiftBubble(*bubble);
            }
        }
    }
    _returnedRows += count;
}

} // namespace simulation
