#pragma once

#include "simulation/config/LevelMap.h"

namespace simulation {

class Board;
struct SimContext;

/// Moves rows between the level map and the grid: in from the top when the board runs low, and back when it grows too
/// deep, so that nobody loses by reaching the bottom.
class Scroller {
public:
    Scroller(SimContext& context, Board& board);

    /// Generates the map and brings its first rows onto the empty board.
    void reset();

    int totalRows() const { return _totalRows; }
    /// Negative when more rows went back than ever came in.
    int position() const { return _totalRows - 1 - _map.size(); }
    bool mapIsEmpty() const { return _map.empty(); }

    /// Scrolls if that is due, and answers by how many rows in either direction.
    int reshuffleRows();

private:
    /// Positive for down.
    int rowsDue() const;
    void shiftDown(int rows);
    void shiftUp(int rows);
    void shiftRowsOn(int count);
    void shiftRowsOff(int count);

    SimContext& _context;
    Board& _board;
    LevelMap _map;
    int _totalRows = 0;
    /// Rows at the map's end that have been on the board and have their extra bubbles already.
    int _returnedRows = 0;
    int _lastShift = 0;
};

} // namespace simulation
