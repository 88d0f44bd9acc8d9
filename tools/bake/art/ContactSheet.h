#pragma once

#include "bake/art/Bitmap.h"

namespace bake {

struct SheetStyle {
    /// Pixels of the sheet to a point.
    double zoom = TEXELS_PER_POINT;
    /// Rows wrap at this many pixels.
    int width = 1600;
    Colour background{0.55, 0.6, 0.68};
};

/// Pictures in labelled rows, for looking at.
class ContactSheet {
public:
    explicit ContactSheet(SheetStyle style) : _style(style) {}

    /// Begins a new row under a title.
    void addHeading(std::string title);
    void add(std::string label, Bitmap picture);

    Bitmap draw() const;

private:
    struct Cell {
        std::string label;
        Bitmap picture;
        Point corner;
    };

    void breakRow();

    SheetStyle _style;
    std::vector<Cell> _cells;
    Point _pen;
    Size _extent;
};

/// Draws every page and font of `art` on a sheet. Frames that fail are left out and pages that overflow
/// are still shown; both add to `errors`.
Bitmap drawContactSheet(const Art& art, const SheetStyle& style, std::vector<std::string>& errors);

} // namespace bake
