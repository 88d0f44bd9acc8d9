#include "scene/QuadCutter.h"

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

/// Bounds the work for coordinates that have run away.
constexpr double MAX_REPEATS = 256;

using Axis = double Point::*;

MeshCorner mix(const MeshCorner& from, const MeshCorner& to, double share) {
    MeshCorner mixed{from.position + (to.position - from.position) * share,
                     from.texCoords + (to.texCoords - from.texCoords) * share, from.colour};
    for (std::size_t i = 0; i < mixed.colour.size(); ++i) {
        mixed.colour[i] += (to.colour[i] - from.colour[i]) * static_cast<float>(share);
    }
    return mixed;
}

/// A convex polygon: a triangle with up to four corners cut off, and room for what rounding may add.
struct Polygon {
    std::array<MeshCorner, 12> corners;
    std::size_t count = 0;

    void add(const MeshCorner& corner) {
        if (count < corners.size()) {
            corners[count++] = corner;
        }
    }

    /// The part whose coordinate lies on one side of a limit: above it for side 1, below it for -1.
    Polygon keep(Axis axis, double limit, double side) const {
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const MeshCorner& from = corners[i];
            const MeshCorner& to = corners[(i + 1) % count];
            const double fromDepth = (from.texCoords.*axis - limit) * side;
            const double toDepth = (to.texCoords.*axis - limit) * side;
            if (fromDepth >= 0) {
                kept.add(from);
            }
            // Always measured from the inner end, so that triangles which share an edge cut it at the very same point.
            if (fromDepth > 0 && toDepth < 0) {
                kept.add(mix(from, to, fromDepth / (fromDepth - toDepth)));
            } else if (fromDepth < 0 && toDepth > 0) {
                kept.add(mix(to, from, toDepth / (toDepth - fromDepth)));
            }
        }
        return kept;
    }
};

void cutTriangle(Polygon polygon, const Rect& content, std::vector<MeshQuad>& pieces) {
    polygon = polygon.keep(&Point::x, content.x, 1).keep(&Point::x, content.right(), -1);
    polygon = polygon.keep(&Point::y, content.y, 1).keep(&Point::y, content.bottom(), -1);
    const auto& corners = polygon.corners;
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2) {
        pieces.push_back({corners[i], corners[0], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
    }
}

/// The usual sprite: a parallelogram that shows the whole texture the right way round.
bool isPlainSprite(const MeshQuad& quad) {
    const Point skew = quad[3].position - quad[2].position - (quad[1].position - quad[0].position);
    return quad[0].texCoords == Point{0, 0} && quad[1].texCoords == Point{1, 0} && quad[2].texCoords == Point{0, 1} &&
           quad[3].texCoords == Point{1, 1} && std::abs(skew.x) + std::abs(skew.y) < 1e-6;
}

void cutOnce(const MeshQuad& quad, const Rect& content, std::vector<MeshQuad>& pieces) {
    if (isPlainSprite(quad)) {
        const auto at = [&](double u, double v) { return mix(mix(quad[0], quad[1], u), mix(quad[2], quad[3], u), v); };
        pieces.push_back({at(content.x, content.y), at(content.right(), content.y), at(content.x, content.bottom()),
                          at(content.right(), content.bottom())});
        return;
    }
    cutTriangle({{quad[0], quad[1], quad[2]}, 3}, content, pieces);
    cutTriangle({{quad[1], quad[3], quad[2]}, 3}, content, pieces);
}

struct Repeats {
    double first;
    int count;
};

Repeats repeatsAlong(const MeshQuad& quad, Axis axis) {
    const auto [low, high] = std::minmax(
        {quad[0].texCoords.*axis, quad[1].texCoords.*axis, quad[2].texCoords.*axis, quad[3].texCoords.*axis});
    const double count = std::ceil(high) - std::floor(low);
    return {std::floor(low), std::isfinite(count) ? static_cast<int>(std::clamp(count, 1.0, MAX_REPEATS)) : 0};
}

} // namespace

void cutToContent(const MeshQuad& quad, const Rect& content, bool repeat, std::vector<MeshQuad>& pieces) {
    pieces.clear();
    if (!repeat) {
        cutOnce(quad, content, pieces);
        return;
    }
    const Repeats across = repeatsAlong(quad, &Point::x);
    const Repeats down = repeatsAlong(quad, &Point::y);
    for (int row = 0; row < down.count; ++row) {
        for (int column = 0; column < across.count; ++column) {
            MeshQuad shifted = quad;
            for (MeshCorner& corner : shifted) {
                corner.texCoords = corner.texCoords - Point{across.first + column, down.first + row};
            }
            cutOnce(shifted, content, pieces);
        }
    }
}

} // namespace scene
