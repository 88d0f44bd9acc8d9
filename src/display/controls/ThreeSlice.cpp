/*
 * Creates the three pieces unplaced; a subclass must call layOut, which may be repeated for a new
 * length.
 */
#include "display/controls/ThreeSlice.h"

namespace zintar::display::controls {

namespace {

/// The middle reaches this far over each edge, which hides the seam.
constexpr double OVERLAP = 1;

} // namespace

// The middle is added last so that it covers the inner rim of both edges.
ThreeSlice::ThreeSlice(const scene::TexturePtr& edge, scene::TexturePtr mid, Direction direction)
    : _direction(direction),
      _edge1(add<Image>(edge)),
      _edge2(add<Image>(edge)),
      _mid(add<StretchyImage>(std::move(mid),
                              direction == VERTICAL ? StretchyImage::STRETCH_Y : StretchyImage::STRETCH_X)) {}

void ThreeSlice::tint(scene::Colour colour) {
    _edge1->setColour(colour);
    _edge2->setColour(colour);
    _mid->setColour(colour);
}

void ThreeSlice::layOut(double length) {
    if (_direction == VERTICAL) {
        _mid->setY(_edge1->height() - OVERLAP);
        _mid->setHeight(length - 2 * _mid->y());
        _edge2->setY(length);
        _edge2->setScaleY(-1);
    } else {
        _mid->setX(_edge1->width() - OVERLAP);
        // Relies on the x just set: with length 100 and edges of 10, the middle runs from 9 to 91,
        // one over each edge.
        _mid->setWidth(length - 2 * _mid->x());
        // Flipped, the edge extends back from its x, so it starts at the far end.
        _edge2->setX(length);
        _edge2->setScaleX(-1);
    }
}

} // namespace zintar::display::controls
