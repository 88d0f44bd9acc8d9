#pragma once

#include "scene/Geometry.h"

#include <array>
#include <vector>

namespace scene {

/// A corner whose every property can be blended with another's.
struct MeshCorner {
    Point position;
    Point texCoords;
    /// Premultiplied red, green, blue and alpha, from 0 to 255.
    std::array<float, 4> colour;
};

using MeshQuad = std::array<MeshCorner, 4>;

/// Cuts a quad into pieces that show nothing but a texture's `content`, so that the neighbours of a trimmed or repeated
/// region never appear. With `repeat`, the coordinates of the pieces are wrapped into 0..1.
void cutToContent(const MeshQuad& quad, const Rect& content, bool repeat, std::vector<MeshQuad>& pieces);

} // namespace scene
