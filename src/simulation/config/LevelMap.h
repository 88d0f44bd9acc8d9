#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace simulation {

struct BubbleType;

/// The cells of one row of a level map, null where empty.
using MapRow = std::span<const BubbleType*>;

/// The rows that wait above a board; the last one comes in next. Its storage is kept from game to game.
class LevelMap {
public:
    explicit LevelMap(int cols) : _cols(static_cast<std::size_t>(cols)) {}

    int size() const { return static_cast<int>(_lengths.size()); }
    bool empty() const { return _lengths.empty(); }

    /// Drops or adds rows at the end. New rows have no cells until `resizeRow` gives them some.
    void resize(int rows) {
        _lengths.resize(rows);
        _cells.resize(rows * _cols);
    }

    MapRow row(int index) { return MapRow(_cells).subspan(index * _cols, _lengths[index]); }
    MapRow resizeRow(int index, std::size_t length) {
        _lengths[index] = length;
        return row(index);
    }

private:
    std::size_t _cols;
    std::vector<std::size_t> _lengths;
    std::vector<const BubbleType*> _cells;
};

} // namespace simulation
