#pragma once

namespace simulation {

/// A cell of the grid; row 0 is the top.
struct GridPos {
    int row = 0;
    int col = 0;

    /// False only for `NO_CELL`. Whether a cell exists is for the grid to say.
    constexpr bool valid() const { return row != -1 || col != -1; }
    bool operator==(const GridPos&) const = default;
};

inline constexpr GridPos NO_CELL{-1, -1};

} // namespace simulation
