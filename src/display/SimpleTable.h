#pragma once

#include "display/Sprite.h"
#include "display/TextField.h"

#include <optional>
#include <string>
#include <vector>

namespace zintar::display {

/// Rows of text in fixed columns, each text shrunk to fit its cell. The top row is the header; the first two columns
/// are aligned left, the rest right, and a left-aligned text below the header ends a little before the next column.
class SimpleTable : public Sprite {
public:
    SimpleTable(int fontSize, std::vector<int> widths) : _fontSize(fontSize), _widths(std::move(widths)) {}

    /// Ignores a row with the wrong number of cells. A background, which the table takes over, sets the row's height.
    void addRow(const scene::NodePtr& background, const std::vector<std::string>& cells);
    /// For a header still to be made: smaller than the rows', its words fit narrow columns without being shrunk. The
    /// header row keeps the rows' height.
    void setHeaderFontSize(int size) { _headerFontSize = size; }
    /// Shows every cell of the column below the header in one size, that of the one that had to shrink most, so that
    /// a long name does not stand out in a smaller size than its neighbours.
    void matchColumn(std::size_t column);

private:
    void addCell(Sprite& row, std::size_t column, double x, double height, const std::string& text);

    /// Below the header, column by column.
    std::vector<std::vector<std::shared_ptr<TextField>>> _cells;
    int _fontSize;
    std::optional<int> _headerFontSize;
    std::vector<int> _widths;
    double _nextY = 0;
};

} // namespace zintar::display
