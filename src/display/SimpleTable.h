#pragma once

#include "display/Sprite.h"

#include <optional>
#include <string>

namespace zintar::display {

/// Rows of text in fixed columns, each text shrunk to fit its cell. The top row is the header; the first two columns
/// are aligned left, the rest right.
class SimpleTable : public Sprite {
public:
    SimpleTable(int fontSize, std::vector<int> widths) : _fontSize(fontSize), _widths(std::move(widths)) {}

    /// Ignores a row with the wrong number of cells. A background, which the table takes over, sets the row's height.
    void addRow(const scene::NodePtr& background, const std::vector<std::string>& cells);
    /// For a header still to be made: smaller than the rows', its words fit narrow columns without being shrunk. The
    /// header row keeps the rows' height.
    void setHeaderFontSize(int size) { _headerFontSize = size; }

private:
    void addCell(Sprite& row, std::size_t column, double x, double height, const std::string& text);

    int _fontSize;
    std::optional<int> _headerFontSize;
    std::vector<int> _widths;
    double _nextY = 0;
};

} // namespace zintar::display
