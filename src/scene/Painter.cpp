/*
 * Turns a tree of nodes into batched quads in pixel space. A current state of matrix, clip, alpha
 * and blending is set by begin, which must come before any drawing. Drawing a node adjusts that
 * state, lets the node render itself through this same painter, and then restores it, so nested
 * nodes build on the state of those around them. Each quad is mapped to pixels, dropped if it lies
 * outside the clip or would show nothing, and otherwise passed to the batcher, whole or cut into
 * pieces. A final flush sends on what the batcher holds.
 */
#include "scene/Painter.h"

#include "scene/Node.h"
#include "scene/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace scene {

namespace {

/// Far beyond any target, and well within an int.
constexpr double FAR_PIXELS = 1e6;

/// Like std::clamp, but not-a-number gives the low end.
double limited(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

// Rounds the edges and not the size, so rectangles that share an edge still meet after rounding.
// From x 0.4 with width 1.2, the edges 0.4 and 1.6 become 0 and 2, a width of 2, where rounding
// the width alone would give 1.
platform::PixelRect nearestPixels(const Rect& rect) {
    const auto nearest = [](double edge) {
        return static_cast<int>(std::lround(limited(edge, -FAR_PIXELS, FAR_PIXELS)));
    };
    const int left = nearest(rect.x);
    const int top = nearest(rect.y);
    return {left, top, nearest(rect.right()) - left, nearest(rect.bottom()) - top};
}

/// Premultiplied, from 0 to 255.
std::array<float, 4> premultiplied(Colour colour, double alpha) {
    const auto opacity = static_cast<float>(limited(alpha, 0, 1));
    const auto channel = [&](int shift) { return static_cast<float>(colour >> shift & 0xFF) * opacity; };
    return {channel(16), channel(8), channel(0), 255 * opacity};
}

/// A channel is never negative, so truncation after adding a half rounds it.
platform::Rgba rounded(const std::array<float, 4>& colour) {
    const auto channel = [&](std::size_t index) {
        return static_cast<std::uint8_t>(colour[index] + 0.5F); // NOLINT(bugprone-incorrect-roundings)
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// Colours stay unrounded here, so that cutting works on exact values; emit rounds them at the end.
MeshCorner place(const Corner& corner, const Matrix& toPixels, double alpha) {
    return {toPixels.apply(corner.position), corner.texCoords, premultiplied(corner.colour, corner.alpha * alpha)};
}

/// The lower of two, by value, so that it stays in a register.
double lower(double a, double b) {
    return b < a ? b : a;
}

double higher(double a, double b) {
    return b > a ? b : a;
}

// Tests the upright box around the corners, so a turned quad may pass although it misses the area.
// One that merely touches an edge counts as outside: with an area from 0 to 100, a quad starting
// at 100 is dropped.
inline bool liesOutside(const std::array<Point, 4>& corners, const platform::PixelRect& area) {
    const auto& [a, b, c, d] = corners;
    // A quad with a corner at NaN has no place, so it lies outside too. Without one, the order of the comparisons
    // below does not matter.
    if (std::isunordered(a.x, a.y) || std::isunordered(b.x, b.y) || std::isunordered(c.x, c.y) ||
        std::isunordered(d.x, d.y)) {
        return true;
    }
    const double left = lower(lower(a.x, b.x), lower(c.x, d.x));
    const double right = higher(higher(a.x, b.x), higher(c.x, d.x));
    const double top = lower(lower(a.y, b.y), lower(c.y, d.y));
    const double bottom = higher(higher(a.y, b.y), higher(c.y, d.y));
    return right <= area.x || left >= area.x + area.width || bottom <= area.y || top >= area.y + area.height;
}

bool isTransparent(const MeshQuad& quad) {
    // No alpha here is negative, so the sum is zero only when all four are.
    return quad[0].colour[3] + quad[1].colour[3] + quad[2].colour[3] + quad[3].colour[3] == 0;
}

/// What a quad of plain colour shows.
const std::shared_ptr<TexturePage> NO_PAGE;

bool isUniform(const std::array<Corner, 4>& corners) {
    // An alpha of NaN equals none, so a quad with one is never uniform.
    const auto& [a, b, c, d] = corners;
    return b.colour == a.colour && c.colour == a.colour && d.colour == a.colour && b.alpha == a.alpha &&
           c.alpha == a.alpha && d.alpha == a.alpha;
}

/// The same as Matrix::translation(by).then(matrix).
Matrix movedBy(Point by, const Matrix& matrix) {
    return {matrix.a,
            matrix.b,
            matrix.c,
            matrix.d,
            by.x * matrix.a + by.y * matrix.c + matrix.tx,
            by.x * matrix.b + by.y * matrix.d + matrix.ty};
}

} // namespace

void Painter::begin(const Matrix& toPixels, const Rect& area, platform::PixelSize target) {
    // Quads batched earlier and not flushed are dropped, so they cannot leak into the new target.
    _batcher.discard();
    // Alpha and blending take their defaults. Intersecting with the target keeps every later clip
    // inside it, since nested clips can only shrink.
    _state = {.toPixels = toPixels,
              .clip = nearestPixels(toPixels.apply(area)).intersection({0, 0, target.width, target.height})};
}

void Painter::flush() {
    _batcher.flush();
}

void Painter::drawNode(Node& node) {
    // Written as a negated comparison so that an alpha of NaN is skipped too.
    if (!node.visible() || !(node.alpha() > 0)) {
        return;
    }
    const State outer = _state;
    // Most nodes are only moved, and moving needs no product of whole matrices.
    _state.toPixels =
        node.onlyMoves() ? movedBy(node.position(), outer.toPixels) : node.transform().then(outer.toPixels);
    enter(node, node.alpha(), outer);
}

// Uses the given transform and alpha in place of the node's own, and does not look at its
// visibility. The node's blend mode and clip still apply.
void Painter::drawNode(Node& node, const Matrix& transform, double alpha) {
    const State outer = _state;
    _state.toPixels = transform.then(outer.toPixels);
    enter(node, alpha, outer);
}

// Expects the matrix to be set for the node already. The outer state is the one saved before that
// change, so restoring it at the end undoes the matrix as well.
void Painter::enter(Node& node, double alpha, const State& outer) {
    // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25.
    _state.alpha *= alpha;
    if (node.blendMode() != BlendMode::Inherit) {
        // Inherit keeps the surrounding choice; any other mode than Normal turns blending off.
        _state.blend = node.blendMode() == BlendMode::Normal;
    }
    if (const std::optional<Rect>& clip = node.clipRect()) {
        // The node's clip is mapped with its own matrix, then cut by the outer clip, so a child
        // can narrow the visible area but never widen it.
        _state.clip = outer.clip.intersection(nearestPixels(_state.toPixels.apply(*clip)));
    }
    // With nothing left to show, the node and all it would draw are skipped.
    if (!_state.clip.empty()) {
        node.render(*this);
    }
    _state = outer;
}

void Painter::drawQuad(const QuadShape& shape, const Texture* texture, Smoothing smoothing) {
    draw(shape, texture, smoothing, _state.toPixels, _state.alpha);
}

void Painter::drawQuad(const QuadShape& shape, const Texture* texture, Smoothing smoothing, const Matrix& transform,
                       double alpha) {
    // The extra transform and alpha apply to this quad alone; the state stays as it was.
    draw(shape, texture, smoothing, transform.then(_state.toPixels), _state.alpha * alpha);
}

void Painter::erase(const Rect& area) {
    // With blending off, a clear quad replaces the pixels under it. It also gets past the early
    // returns for transparent quads, which hold only while blending. The old setting is put back
    // afterwards.
    const bool blend = std::exchange(_state.blend, false);
    drawQuad(QuadShape::of(area, BLACK, 0), nullptr);
    _state.blend = blend;
}

void Painter::draw(const QuadShape& shape, const Texture* texture, Smoothing smoothing, const Matrix& toPixels,
                   double alpha) {
    // Only a texture that needs cutting takes the longer way below; plain colour and other
    // textures go through drawWhole.
    if (!texture || !texture->needsCutting()) {
        drawWhole(shape, texture, smoothing, toPixels, alpha);
        return;
    }
    const auto& corners = shape.corners;
    const MeshQuad quad{place(corners[0], toPixels, alpha), place(corners[1], toPixels, alpha),
                        place(corners[2], toPixels, alpha), place(corners[3], toPixels, alpha)};
    const std::array<Point, 4> positions{quad[0].position, quad[1].position, quad[2].position, quad[3].position};
    if (liesOutside(positions, _state.clip) || (_state.blend && isTransparent(quad))) {
        return;
    }
    // Scissor and blending are set after the early return, so a quad that is dropped leaves the
    // batcher untouched, and before emit, so they hold for every piece.
    _batcher.setScissor(_state.clip);
    _batcher.setBlending(_state.blend);
    cutToContent(quad, texture->content(), texture->page()->options().repeat, _pieces);
    for (const MeshQuad& piece : _pieces) {
        emit(piece, texture, smoothing);
    }
}

void Painter::drawWhole(const QuadShape& shape, const Texture* texture, Smoothing smoothing, const Matrix& toPixels,
                        double alpha) {
    const auto& corners = shape.corners;
    const std::array<Point, 4> positions{toPixels.apply(corners[0].position), toPixels.apply(corners[1].position),
                                         toPixels.apply(corners[2].position), toPixels.apply(corners[3].position)};
    // Checked before any colour is worked out, so quads off the clip cost little.
    if (liesOutside(positions, _state.clip)) {
        return;
    }
    // Every quad passes through here, so the common case of one colour and one alpha is worked out once. No channel
    // is negative, so the corners are clear when each of their alphas is.
    const bool uniform = isUniform(corners);
    std::array<platform::Rgba, 4> colours;
    if (uniform) {
        const Tint& tint = tintFor(corners[0].colour, corners[0].alpha * alpha);
        // A clear quad is dropped only while blending; without it, the quad still overwrites what
        // is there.
        if (_state.blend && tint.clear) {
            return;
        }
        // Only the first entry is filled, and fill reads no other when the quad is uniform.
        colours[0] = tint.rgba;
    } else {
        bool clear = true;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const std::array<float, 4> exact = premultiplied(corners[i].colour, corners[i].alpha * alpha);
            colours[i] = rounded(exact);
            clear = clear && exact[3] == 0;
        }
        if (_state.blend && clear) {
            return;
        }
    }
    _batcher.setScissor(_state.clip);
    _batcher.setBlending(_state.blend);
    const auto vertices = _batcher.addQuad(texture ? texture->page() : NO_PAGE, smoothing);
    const auto fill = [&](std::size_t i, Point onPage) {
        // The fields are written one by one to leave the slot as addQuad returned it.
        platform::GpuVertex& vertex = vertices[i];
        vertex.x = static_cast<float>(positions[i].x);
        vertex.y = static_cast<float>(positions[i].y);
        vertex.u = static_cast<float>(onPage.x);
        vertex.v = static_cast<float>(onPage.y);
        vertex.colour = colours[uniform ? 0 : i];
    };
    if (!texture) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Plain colour has no place on a page, so its page coordinates are zero.
            fill(i, {});
        }
        return;
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        fill(i, texture->toPage(corners[i].texCoords));
    }
}

// Remembers just the last tint, which serves runs of quads with the same colour and alpha. The
// returned reference is to that one entry, so the next call may change it.
const Painter::Tint& Painter::tintFor(Colour colour, double alpha) {
    // Not-a-number is never equal, so it is worked out each time, as it should be.
    if (colour != _tint.colour || !(alpha == _tint.alpha)) {
        const std::array<float, 4> exact = premultiplied(colour, alpha);
        // Clear is judged before rounding: an alpha of 0.001 gives 0.255, which rounds to 0 yet
        // does not count as clear.
        _tint = {.colour = colour, .alpha = alpha, .rgba = rounded(exact), .clear = exact[3] == 0};
    }
    return _tint;
}

void Painter::emit(const MeshQuad& quad, const Texture* texture, Smoothing smoothing) {
    const auto vertices = _batcher.addQuad(texture ? texture->page() : NO_PAGE, smoothing);
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const MeshCorner& corner = quad[i];
        const Point onPage = texture ? texture->toPage(corner.texCoords) : Point{};
        // The whole vertex is assigned here, so its slot is read back and carried over.
        vertices[i] = {static_cast<float>(corner.position.x),
                       static_cast<float>(corner.position.y),
                       static_cast<float>(onPage.x),
                       static_cast<float>(onPage.y),
                       rounded(corner.colour),
                       vertices[i].slot};
    }
}

} // namespace scene
