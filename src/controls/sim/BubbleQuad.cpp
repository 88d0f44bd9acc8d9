/*
 * Builds the square at the origin and takes over the caller's texture reference.
 */
#include "controls/sim/BubbleQuad.h"

namespace controls::sim {

BubbleQuad::BubbleQuad(double width, double height, scene::TexturePtr texture)
    : _shape(scene::QuadShape::of({0, 0, width, height})), _texture(std::move(texture)) {}

} // namespace controls::sim
