#pragma once

#include "scene/Node.h"

namespace scene {

/// A rectangle of colour whose corners can each be moved, tinted and faded.
class Quad : public Node {
public:
    Quad(double width, double height, Colour colour = WHITE);

    /// That of the first corner.
    Colour colour() const { return _shape.corners[0].colour; }
    void setColour(Colour colour);
    /// The alpha of all four corners, which multiplies the node's.
    void setCornerAlphas(double alpha);
    /// Puts the corners back on a rectangle at the origin, without touching the scale.
    void resize(double width, double height);

    /// 0 is the top-left, 1 the top-right, 2 the bottom-left and 3 the bottom-right.
    Corner& corner(std::size_t index) { return _shape.corners.at(index); }
    QuadShape& shape() { return _shape; }
    const QuadShape& shape() const { return _shape; }

    Rect boundsUnder(const Matrix& matrix) const override { return _shape.boundsUnder(matrix); }
    void render(Painter& painter) override;

private:
    QuadShape _shape;
};

} // namespace scene
