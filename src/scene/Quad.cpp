/*
 * Edits the corners of one shape in place and hands it to the painter without a texture, so it is
 * drawn as plain colour.
 */
#include "scene/Quad.h"

#include "scene/Painter.h"

namespace scene {

Quad::Quad(double width, double height, Colour colour) : _shape(QuadShape::of({0, 0, width, height}, colour)) {}

void Quad::setColour(Colour colour) {
    for (Corner& corner : _shape.corners) {
        corner.colour = colour;
    }
}

void Quad::setCornerAlphas(double alpha) {
    for (Corner& corner : _shape.corners) {
        corner.alpha = alpha;
    }
}

void Quad::resize(double width, double height) {
    const QuadShape sized = QuadShape::of({0, 0, width, height});
    // Copies positions alone, so the colours and alphas set on the corners survive.
    for (std::size_t i = 0; i < sized.corners.size(); ++i) {
        _shape.corners[i].position = sized.corners[i].position;
    }
}

void Quad::render(Painter& painter) {
    painter.drawQuad(_shape, nullptr);
}

} // namespace scene
