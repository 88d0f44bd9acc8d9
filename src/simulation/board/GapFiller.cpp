#include "simulation/board/GapFiller.h"

#include "simulation/board/Board.h"
#include "simulation/config/Level.h"

namespace simulation {

namespace {

struct Gap {
    /// The oldest bubble in the highest row of a hanging group.
    const Bubble* top;
    const Bubble* anchor;
};

/// The bubble in a higher row that is nearest by cell indices, the oldest on a tie.
const Bubble* findAnchor(const Board& board, const Bubble& top) {
    const Bubble* anchor = nullptr;
    int least = 0;
    for (const Bubble* bubble : board.bubbles()) {
        const int rows = top.row() - bubble->row();
        const int cols = top.col() - bubble->col();
        const int distance = rows * rows + cols * cols;
        if (bubble->inPlay && rows > 0 && (anchor == nullptr || distance < least)) {
            anchor = bubble;
            least = distance;
        }
    }
    return anchor;
}

std::optional<Gap> findGap(Board& board) {
    board.clearVisited();
    for (Bubble* bubble : board.bubbles()) {
        if (!bubble->inPlay || bubble->visited) {
            continue;
        }
        const Bubble* top = std::ranges::min(board.flood(*bubble), {},
                                             [](const Bubble* member) { return std::pair(member->row(), member->id); });
        if (const Bubble* anchor = findAnchor(board, *top)) {
            return Gap{top, anchor};
        }
    }
    return std::nullopt;
}

void connectBubbles(const Gap& gap, Board& board, const Level& level, zintar::util::Random& random) {
    constexpr int UP_LEFT = 0;
    constexpr int UP_RIGHT = 1;
    const Grid& grid = board.grid();
    std::optional<GridPos> cell = grid.getNeighbourCell(gap.top->row(), gap.top->col(), UP_LEFT);
    if (!cell) {
        cell = grid.getNeighbourCell(gap.top->row(), gap.top->col(), UP_RIGHT);
    }
    while (cell && *cell != gap.anchor->gridPos) {
        if (grid.isOpen(*cell)) {
            board.createInGrid(level.randomGridType(random), *cell);
        }
        cell = grid.getClosestNeighbour(*cell, gap.anchor->pos, false);
    }
}

} // namespace

void fillGaps(Board& board, const Level& level, zintar::util::Random& random) {
    // Each group that reaches the top row has its highest bubble there, with nothing above to anchor to.
    if (board.allHanging()) {
        return;
    }
    while (const std::optional<Gap> gap = findGap(board)) {
        connectBubbles(*gap, board, level, random);
    }
}

} // namespace simulation
