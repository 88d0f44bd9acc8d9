#pragma once

#include "simulation/SimVector.h"
#include "simulation/grid/GridPos.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace simulation {

class Bubble;

/// The distance between the centres of two rows of touching bubbles.
double rowHeightFor(double radius);

/// The hexagonal cells of one board. Long rows alternate with short ones, which have one cell less and are inset by a
/// radius. The grid does not own its bubbles.
class Grid {
public:
    /// Neighbour slots run up-left, up-right, left, right, down-left, down-right.
    static constexpr int NEIGHBOUR_SLOTS = 6;

    /// `height` must be even, or scrolling would break the alternation of the rows.
    Grid(int width, int height, double radius);

    /// Empties every cell and makes row 0 a long row.
    void reset();

    int width() const { return _width; }
    int height() const { return _height; }
    double rowHeight() const { return _rowHeight; }
    int bubbleCount() const { return _bubbleCount; }
    int getRowCount(int row) const { return _rowCounts[row]; }
    /// The deepest occupied row, or -1. Empty rows that scroll in count as occupied until a bubble is removed.
    int getMaxOccupiedRow() const { return _maxOccupiedRow; }
    /// Differs from any earlier value once a bubble has been added, removed or moved.
    std::uint64_t changeCount() const { return _changeCount; }

    int getColsInRow(int row) const { return _width - parity(row); }
    double getRowXOffset(int row) const { return parity(row) * _radius; }
    bool posInGrid(GridPos cell) const {
        return cell.row >= 0 && cell.row < _height && cell.col >= 0 && cell.col < getColsInRow(cell.row);
    }

    /// The centre of a cell of the grid, as `calcPos` works it out, from tables made with the grid.
    SimVector getPos(int row, int col) const { return {_centreXs[parity(row)][col], _centreYs[row]}; }
    SimVector getPos(GridPos cell) const { return getPos(cell.row, cell.col); }
    /// The centre of any cell, in or outside the grid.
    SimVector calcPos(int row, int col) const {
        return {col * 2 * _radius + _radius + getRowXOffset(row), row * _rowHeight + _radius};
    }

    /// Null when the cell is empty or outside the grid.
    Bubble* at(GridPos cell) const { return posInGrid(cell) ? _cells[indexOf(cell)] : nullptr; }
    bool isOpen(GridPos cell) const { return posInGrid(cell) && _cells[indexOf(cell)] == nullptr; }
    std::span<Bubble* const> getRow(int row) const {
        return {_cells.data() + indexOf({row, 0}), static_cast<std::size_t>(getColsInRow(row))};
    }
    bool has(const Bubble& bubble) const;

    std::optional<GridPos> getNeighbourCell(int row, int col, int slot) const;
    /// Null when the neighbouring cell is empty or outside the grid.
    Bubble* getNeighbour(int row, int col, int slot) const { return at(step({row, col}, slot)); }

    /// Calls `visit(Bubble&)` for each bubble around a cell of the grid, in slot order.
    template <class Visit>
    void forEachNeighbour(GridPos cell, Visit visit) const {
        // The border of empty cells around the rows stands for the neighbours outside the grid.
        Bubble* const* around = _cells.data() + indexOf(cell);
        for (const std::ptrdiff_t offset : _neighbourOffsets[parity(cell.row)]) {
            if (Bubble* neighbour = around[offset]) {
                visit(*neighbour);
            }
        }
    }
    bool hasNeighbour(GridPos cell) const;

    /// These searches take the cell whose centre is nearest to `point`, the first on a tie; `free` skips occupied ones.
    std::optional<GridPos> getClosestNeighbour(GridPos cell, SimVector point, bool free) const;
    std::optional<GridPos> getClosestTopPos(SimVector point, bool free) const;
    /// Looks only at the row that holds `point` and the one above it, and never at the last row.
    std::optional<GridPos> getClosestOpenGridPos(SimVector point) const;

    /// Seats a bubble in an open cell.
    void addBubble(Bubble& bubble, GridPos cell);
    void rmBubble(Bubble& bubble);

    /// The rows that scroll out of the grid must be empty. Any count of rows is taken; more than the grid has go round
    /// it, as that many shifts of one row would, and the deepest occupied row stays inside the grid.
    void shiftUp(int rows);
    void shiftDown(int rows);

private:
    int parity(int row) const { return (row + _shortRows) & 1; }
    /// Each row begins with an empty cell, and an empty row lies above the grid and another below, so that every
    /// neighbour of a cell of the grid has an index: row r begins at (r + 1) x `_stride`.
    std::ptrdiff_t indexOf(GridPos cell) const { return (cell.row + 1) * _stride + cell.col + 1; }
    GridPos step(GridPos cell, int slot) const {
        static constexpr GridPos OFFSETS[2][NEIGHBOUR_SLOTS] = {
            {{-1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}},
            {{-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {1, 1}},
        };
        const GridPos offset = OFFSETS[parity(cell.row)][slot];
        return {cell.row + offset.row, cell.col + offset.col};
    }
    /// Moves row `newTopRow` to the top, after a shift by `rows` either way.
    void rotateRows(int rows, int newTopRow);
    void fixupPositions();

    int _width;
    int _height;
    double _radius;
    double _rowHeight;
    int _shortRows = 0;
    int _bubbleCount = 0;
    int _maxOccupiedRow = -1;
    std::uint64_t _changeCount = 0;
    std::ptrdiff_t _stride;
    /// By parity and slot, how far the neighbouring cell lies in `_cells`.
    std::ptrdiff_t _neighbourOffsets[2][NEIGHBOUR_SLOTS];
    std::vector<Bubble*> _cells;
    std::vector<int> _rowCounts;
    /// By parity and column; by row.
    std::vector<double> _centreXs[2];
    std::vector<double> _centreYs;
};

} // namespace simulation
