/*
 * Builds a table downwards, one row at a time. addRow places a row at _nextY and then moves _nextY
 * down by the row's height, so addCell knows the header by a _nextY that is still zero.
 * matchColumn works on the fields made so far, so it belongs after the last addRow.
 */
#include "display/SimpleTable.h"

#include "display/TextField.h"

#include <algorithm>

namespace zintar::display {

namespace {

constexpr int ROW_PADDING = 5;
constexpr int MIN_HEADER_WIDTH = 45;
constexpr std::size_t LEFT_ALIGNED_COLUMNS = 2;
/// A left-aligned text keeps this far from the next column, whose right-aligned text may reach its very edge.
constexpr int LEFT_GUTTER = 8;
constexpr scene::Colour HEADER_COLOUR = 0xBADBE6;

} // namespace

void SimpleTable::addRow(const scene::NodePtr& background, const std::vector<std::string>& cells) {
    if (cells.size() != _widths.size()) {
        return;
    }
    const double rowHeight = background ? background->height() : _fontSize + ROW_PADDING;
    if (background) {
        background->setY(_nextY);
        janitor().addChild(*this, own(background));
    }

    const auto row = add<Sprite>();
    row->setY(_nextY);
    double cellX = 0;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        // An empty cell gets no field, but its width still counts, so the cells after it keep
        // their place. An entry's index in _cells[column] is therefore not its row number.
        if (!cells[column].empty()) {
            addCell(*row, column, cellX, rowHeight, cells[column]);
        }
        cellX += _widths[column];
    }
    _nextY += rowHeight;
}

void SimpleTable::addCell(Sprite& row, std::size_t column, double x, double height, const std::string& text) {
    const bool header = _nextY == 0;
    const bool left = column < LEFT_ALIGNED_COLUMNS;
    // Only the last left-aligned column meets right-aligned text.
    const bool beforeRight = column + 1 == LEFT_ALIGNED_COLUMNS && column + 1 < _widths.size();
    // With widths 100, 80 and 60 the second column's text gets 72; in a table of two columns it
    // keeps the full 80.
    const int width = beforeRight ? _widths[column] - LEFT_GUTTER : _widths[column];
    // A header over a column 30 wide gets a field of 45, while the next cell still starts 30
    // further on.
    const int cellWidth = header ? std::max(_widths[column], MIN_HEADER_WIDTH) : width;
    const int fontSize = header ? _headerFontSize.value_or(_fontSize) : _fontSize;
    const auto cell = row.add<TextField>(cellWidth, height, text, fontSize, header ? HEADER_COLOUR : scene::WHITE);
    cell->setX(x);
    // A long name shrinks to its column rather than wrap into the next row.
    cell->setAutoScale(true);
    cell->setHAlign(left ? scene::HAlign::Left : scene::HAlign::Right);
    if (!header) {
        _cells.resize(_widths.size());
        _cells[column].push_back(cell);
    }
}

void SimpleTable::matchColumn(std::size_t column) {
    // _cells stays empty until a row below the header has text, and front() needs an entry.
    if (column >= _cells.size() || _cells[column].empty()) {
        return;
    }
    double size = _cells[column].front()->shownFontSize();
    for (const auto& cell : _cells[column]) {
        size = std::min(size, cell->shownFontSize());
    }
    // The smallest size must be known before any cell changes: shown sizes of 20, 14 and 18 all
    // become 14.
    for (const auto& cell : _cells[column]) {
        cell->setFontSize(size);
    }
}

} // namespace zintar::display
