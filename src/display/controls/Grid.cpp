/*
 * Works out how many whole cells fit, then places each item by the number already held.
 */
#include "display/controls/Grid.h"

#include "foundation/util/Numbers.h"

namespace zintar::display::controls {

// The last cell needs no gap after it, so one gap is added before dividing: width 300 with cells
// of 87 and gaps of 13 gives 313 / 100, so 3 columns and a reported width of 287.
Grid::Grid(double width, double height, Cell cell)
    : _pitch{cell.width + cell.paddingX, cell.height + cell.paddingY},
      _cols(util::toInt((width + cell.paddingX) / _pitch.x)),
      _rows(util::toInt((height + cell.paddingY) / _pitch.y)),
      _countMax(_cols * _rows) {
    _cols = std::max(_cols, 1);
    _rows = std::max(_rows, 1);
    setForcedSize(_cols * _pitch.x - cell.paddingX, _rows * _pitch.y - cell.paddingY);
    setTouchable(true);
}

void Grid::addItem(const scene::NodePtr& item) {
    // Read before the item is stored, as that raises count(): in 3 columns the fifth item gets
    // column 1, row 1.
    const int column = count() % _cols;
    const int row = count() / _cols;
    item->setPosition(column * _pitch.x, row * _pitch.y);
    _items.push_back(own(item));
    janitor().addChild(*this, item);
}

void Grid::empty() {
    for (const scene::NodePtr& item : std::exchange(_items, {})) {
        janitor().removeChild(*this, item);
        children().remove(item);
    }
}

} // namespace zintar::display::controls
