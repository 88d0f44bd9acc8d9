#pragma once

#include "display/Sprite.h"

namespace zintar::display::controls {

/// Places items row by row in cells of one size. It reports the size of the whole cells that fit.
class Grid : public Sprite {
public:
    /// The size of a cell and the gaps between cells.
    struct Cell {
        double width;
        double height;
        int paddingX = 13;
        int paddingY = 13;
    };

    Grid(double width, double height, Cell cell);

    /// Takes the item over. Items beyond countMax go on in further rows, below the reported size.
    void addItem(const scene::NodePtr& item);
    /// Detaches the items and gives them up, undisposed. The next goes into the first cell.
    void empty();

    const std::vector<scene::NodePtr>& items() const { return _items; }
    int count() const { return static_cast<int>(_items.size()); }
    /// 0 when not even one cell fits, although there is always a column and a row.
    int countMax() const { return _countMax; }
    int cols() const { return _cols; }
    int rows() const { return _rows; }

private:
    scene::Point _pitch;
    int _cols;
    int _rows;
    int _countMax;
    std::vector<scene::NodePtr> _items;
};

} // namespace zintar::display::controls
