/*
 * Keeps the board as one flat array of bubble pointers with an empty border, next to row counts,
 * the deepest row and a change counter that each edit must keep in step. A seated bubble also
 * stores its own cell, which `has` and `rmBubble` rely on to find it. Scrolling rotates whole rows
 * and then rewrites those stored cells, while the searches pass their candidates to one shared
 * helper.
 */
#include "simulation/grid/Grid.h"

#include "foundation/util/Numbers.h"
#include "simulation/Bubble.h"

#include <algorithm>

namespace simulation {

namespace {

/// Keeps the nearest of the cells that it is offered.
class NearestCell {
public:
    NearestCell(const Grid& grid, SimVector point, bool freeOnly) : _grid(grid), _point(point), _freeOnly(freeOnly) {}

    void offer(GridPos cell) {
        if (!(_freeOnly ? _grid.isOpen(cell) : _grid.posInGrid(cell))) {
            return;
        }
        const double distance = _grid.getPos(cell).distSquared(_point);
        if (!_best || distance < _distance) {
            _best = cell;
            _distance = distance;
        }
    }

    void offerRow(int row) {
        for (int col = 0; col < _grid.getColsInRow(row); ++col) {
            offer({row, col});
        }
    }

    std::optional<GridPos> best() const { return _best; }

private:
    const Grid& _grid;
    SimVector _point;
    bool _freeOnly;
    std::optional<GridPos> _best;
    // Squared, and meaningful only once `_best` is set.
    double _distance = 0;
};

} // namespace

double rowHeightFor(double radius) {
    // Centres of touching bubbles form a triangle with sides of 2r, whose height is the root of
    // (2r)² - r²: about 17.32 for radius 10.
    const double squared = radius * radius;
    return std::sqrt(4 * squared - squared);
}

// `_cells` is sized from `_stride`, so `_stride` must stay declared ahead of it in the class.
Grid::Grid(int width, int height, double radius)
    : _width(width),
      _height(height),
      _radius(radius),
      _rowHeight(rowHeightFor(radius)),
      _stride(width + 1),
      _cells(static_cast<std::size_t>((height + 2) * _stride + 1)),
      _rowCounts(height) {
    // Row 0 is long and row 1 short until the first scroll.
    for (const GridPos cell : {GridPos{0, 0}, GridPos{1, 0}}) {
        for (int slot = 0; slot < NEIGHBOUR_SLOTS; ++slot) {
            // The distance is the same for all cells of one parity. At width 8 the stride is 9,
            // and a long row's up-left neighbour lies at -10, its down-right one at 9.
            _neighbourOffsets[cell.row][slot] = indexOf(step(cell, slot)) - indexOf(cell);
        }
        for (int col = 0; col < width; ++col) {
            _centreXs[cell.row].push_back(calcPos(cell.row, col).x);
        }
    }
    for (int row = 0; row < height; ++row) {
        _centreYs.push_back(calcPos(row, 0).y);
    }
}

void Grid::reset() {
    std::ranges::fill(_cells, nullptr);
    std::ranges::fill(_rowCounts, 0);
    _shortRows = 0;
    _bubbleCount = 0;
    _maxOccupiedRow = -1;
    // Counts on instead of restarting, so a value remembered from before the reset cannot match
    // again.
    ++_changeCount;
}

bool Grid::has(const Bubble& bubble) const {
    // Compares identity, so a bubble whose stored cell is out of date is not mistaken for the one
    // now there.
    return at(bubble.gridPos) == &bubble;
}

std::optional<GridPos> Grid::getNeighbourCell(int row, int col, int slot) const {
    const GridPos cell = step({row, col}, slot);
    return posInGrid(cell) ? std::optional(cell) : std::nullopt;
}

bool Grid::hasNeighbour(GridPos cell) const {
    bool found = false;
    forEachNeighbour(cell, [&found](const Bubble&) { found = true; });
    return found;
}

std::optional<GridPos> Grid::getClosestNeighbour(GridPos cell, SimVector point, bool free) const {
    NearestCell nearest(*this, point, free);
    for (int slot = 0; slot < NEIGHBOUR_SLOTS; ++slot) {
        nearest.offer(step(cell, slot));
    }
    return nearest.best();
}

std::optional<GridPos> Grid::getClosestTopPos(SimVector point, bool free) const {
    NearestCell nearest(*this, point, free);
    nearest.offerRow(0);
    return nearest.best();
}

std::optional<GridPos> Grid::getClosestOpenGridPos(SimVector point) const {
    NearestCell nearest(*this, point, true);
    const int pointRow = std::clamp(zintar::util::toInt(point.y / _rowHeight), -1, _height);
    // With a row height of 17.32, y = 40 falls in row 2, so rows 1 and 2 are searched. A point far
    // above or below the grid leaves no row, and the result is empty.
    for (int row = std::max(0, pointRow - 1); row < std::min(_height - 1, pointRow + 1); ++row) {
        nearest.offerRow(row);
    }
    return nearest.best();
}

void Grid::addBubble(Bubble& bubble, GridPos cell) {
    // The cell must be open: replacing a bubble would still raise both counts.
    _cells[indexOf(cell)] = &bubble;
    bubble.gridPos = cell;
    bubble.pos = getPos(cell);
    ++_bubbleCount;
    ++_rowCounts[cell.row];
    _maxOccupiedRow = std::max(_maxOccupiedRow, cell.row);
    ++_changeCount;
}

void Grid::rmBubble(Bubble& bubble) {
    _cells[indexOf(bubble.gridPos)] = nullptr;
    --_bubbleCount;
    --_rowCounts[bubble.row()];
    // One removal can expose several empty rows: if row 5 loses its last bubble and the next is in
    // row 2, this walks from 5 to 2. Testing for -1 first keeps the index valid once the grid is
    // empty.
    while (_maxOccupiedRow != -1 && _rowCounts[_maxOccupiedRow] == 0) {
        --_maxOccupiedRow;
    }
    // Cleared last, because the lines above still need the old row.
    bubble.gridPos = NO_CELL;
    ++_changeCount;
}

void Grid::shiftUp(int rows) {
    _maxOccupiedRow = std::max(-1, _maxOccupiedRow - rows);
    rotateRows(rows, rows % _height);
}

void Grid::shiftDown(int rows) {
    _maxOccupiedRow = std::min(_height - 1, _maxOccupiedRow + rows);
    // In a grid of 10 rows, a shift by 3 brings row 7 to the top; the outer remainder turns 10
    // into 0 when the shift is a multiple of the height.
    rotateRows(rows, (_height - rows % _height) % _height);
}

// Each row shifted turns the parity, also when the shift goes all the way round.
void Grid::rotateRows(int rows, int newTopRow) {
    // After a shift down by 3 from the initial state, the long row 0 sits at row 3, and (3 + 1) &
    // 1 is 0, so it is still long.
    _shortRows = (_shortRows + rows) & 1;
    // Leaves out the border rows above and below, which must stay empty.
    const auto cells = std::span(_cells).subspan(_stride, static_cast<std::size_t>(_height * _stride));
    std::ranges::rotate(cells, cells.begin() + newTopRow * _stride);
    std::ranges::rotate(_rowCounts, _rowCounts.begin() + newTopRow);
    // Has to follow the new parity and the rotation, as both decide which cells are visited and
    // where their centres lie.
    fixupPositions();
}

void Grid::fixupPositions() {
    ++_changeCount;
    for (int row = 0; row < _height; ++row) {
        for (int col = 0; col < getColsInRow(row); ++col) {
            if (Bubble* bubble = at({row, col})) {
                bubble->gridPos = {row, col};
                bubble->pos = getPos(row, col);
            }
        }
    }
}

} // namespace simulation
