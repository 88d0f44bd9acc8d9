/*
 * Builds a frame from nine images that reuse three regions, turning or flipping them through their
 * texture coordinates. Setting a size redraws the whole frame, but draw does nothing until the
 * page is there, and the end of the load then calls it with the size kept so far.
 */
#include "display/controls/Box.h"

namespace zintar::display::controls {

namespace {

using Corners = std::array<scene::Point, 4>;

// Each entry says which point of the region shows at the piece's top left, top right, bottom left
// and bottom right, in that order. TURNED_CLOCKWISE starts with {0, 1}, so the region's bottom
// left shows at the top left and its left border runs along the top.
constexpr Corners AS_DRAWN{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr Corners TURNED_CLOCKWISE{{{0, 1}, {0, 0}, {1, 1}, {1, 0}}};
constexpr Corners TURNED_AND_FLIPPED{{{1, 1}, {1, 0}, {0, 1}, {0, 0}}};
constexpr Corners FLIPPED_VERTICALLY{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
constexpr Corners FLIPPED_HORIZONTALLY{{{1, 0}, {0, 0}, {1, 1}, {0, 1}}};

} // namespace

Box::Box(int width, int height, std::string pagePath, std::string corner, std::string edge, std::string fill)
    : _pagePath(std::move(pagePath)), _corner(std::move(corner)), _edge(std::move(edge)), _fill(std::move(fill)) {
    setSize(width, height);
}

void Box::setSize(int width, int height) {
    _size = {1.0 * std::max(width, MIN_SIZE), 1.0 * std::max(height, MIN_SIZE)};
    draw();
}

void Box::draw() {
    if (!_page) {
        return;
    }
    // Without this, every resize would stack nine more pieces on the old ones.
    discard(_pieces);
    const Image& topLeft = addPiece(_corner, AS_DRAWN, 0, 0);
    // At a width of 200 with corners 32 wide, the inside starts at 32, is 136 wide and ends at
    // 168, where the right corners begin.
    const scene::Rect inside{topLeft.width(), topLeft.height(), _size.x - 2 * topLeft.width(),
                             _size.y - 2 * topLeft.height()};

    addPiece(_corner, TURNED_CLOCKWISE, inside.right(), 0);
    addPiece(_corner, TURNED_AND_FLIPPED, inside.right(), inside.bottom());
    addPiece(_corner, FLIPPED_VERTICALLY, 0, inside.bottom());
    addPiece(_edge, TURNED_CLOCKWISE, inside.x, 0).setWidth(inside.width);
    addPiece(_edge, FLIPPED_HORIZONTALLY, inside.right(), inside.y).setHeight(inside.height);
    addPiece(_edge, TURNED_AND_FLIPPED, inside.x, inside.bottom()).setWidth(inside.width);
    addPiece(_edge, FLIPPED_VERTICALLY, 0, inside.y).setHeight(inside.height);
    addPiece(_fill, AS_DRAWN, inside.x, inside.y).setSize(inside.width, inside.height);
}

Image& Box::addPiece(const std::string& region, const TexCoords& texCoords, double x, double y) {
    Image& piece = *_pieces.emplace_back(add<Image>(_page[region]));
    for (std::size_t i = 0; i < texCoords.size(); ++i) {
        piece.corner(i).texCoords = texCoords[i];
    }
    piece.setPosition(x, y);
    return piece;
}

} // namespace zintar::display::controls
