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
constexpr Rect UNIT_SQUARE{0, 0, 1, 1};

/// Like std::clamp, but not-a-number gives the low end.
double limited(double value, double low, double high) {
    return value > low ? std::min(value, high) : low;
}

platform::PixelRect nearestPixels(const Rect& rect) {
    const auto nearest = [](double edge) {
        return static_cast<int>(std::lround(limited(edge, -FAR_PIXELS, FAR_PIXELS)));
    };
    const int left = nearest(rect.x);
    const int top = nearest(rect.y);
    return {left, top, nearest(rect.right()) - left, nearest(rect.bottom()) - top};
}

MeshCorner place(const Corner& corner, const Matrix& toPixels, double alpha) {
    const auto opacity = static_cast<float>(limited(corner.alpha * alpha, 0, 1));
    const auto channel = [&](int shift) { return static_cast<float>(corner.colour >> shift & 0xFF) * opacity; };
    return {toPixels.apply(corner.position), corner.texCoords, {channel(16), channel(8), channel(0), 255 * opacity}};
}

bool liesOutside(const MeshQuad& quad, const platform::PixelRect& area) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [top, bottom] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    // Asked as an overlap, so that a quad with a corner at NaN lies outside too.
    const bool overlaps = right > area.x && left < area.x + area.width && bottom > area.y && top < area.y + area.height;
    return !overlaps;
}

bool isTransparent(const MeshQuad& quad) {
    return quad[0].colour[3] + quad[1].colour[3] + quad[2].colour[3] + quad[3].colour[3] == 0;
}

bool needsCutting(const Texture& texture) {
    return texture.content() != UNIT_SQUARE || texture.page()->options().repeat;
}

} // namespace

void Painter::begin(const Matrix& toPixels, const Rect& area, platform::PixelSize target) {
    _batcher.discard();
    _state = {.toPixels = toPixels,
              .clip = nearestPixels(toPixels.apply(area)).intersection({0, 0, target.width, target.height})};
}

void Painter::flush() {
    _batcher.flush();
}

void Painter::drawNode(Node& node) {
    if (node.visible() && node.alpha() > 0) {
        drawNode(node, node.transform(), node.alpha());
    }
}

void Painter::drawNode(Node& node, const Matrix& transform, double alpha) {
    const State outer = _state;
    _state.toPixels = transform.then(outer.toPixels);
    _state.alpha *= alpha;
    if (node.blendMode() != BlendMode::Inherit) {
        _state.blend = node.blendMode() == BlendMode::Normal;
    }
    if (const std::optional<Rect>& clip = node.clipRect()) {
        _state.clip = outer.clip.intersection(nearestPixels(_state.toPixels.apply(*clip)));
    }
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
    draw(shape, texture, smoothing, transform.then(_state.toPixels), _state.alpha * alpha);
}

void Painter::erase(const Rect& area) {
    const bool blend = std::exchange(_state.blend, false);
    drawQuad(QuadShape::of(area, BLACK, 0), nullptr);
    _state.blend = blend;
}

void Painter::draw(const QuadShape& shape, const Texture* texture, Smoothing smoothing, const Matrix& toPixels,
                   double alpha) {
    const auto& corners = shape.corners;
    const MeshQuad quad{place(corners[0], toPixels, alpha), place(corners[1], toPixels, alpha),
                        place(corners[2], toPixels, alpha), place(corners[3], toPixels, alpha)};
    if (liesOutside(quad, _state.clip) || (_state.blend && isTransparent(quad))) {
        return;
    }
    _batcher.setScissor(_state.clip);
    _batcher.setBlending(_state.blend);
    if (!texture || !needsCutting(*texture)) {
        emit(quad, texture, smoothing);
        return;
    }
    cutToContent(quad, texture->content(), texture->page()->options().repeat, _pieces);
    for (const MeshQuad& piece : _pieces) {
        emit(piece, texture, smoothing);
    }
}

void Painter::emit(const MeshQuad& quad, const Texture* texture, Smoothing smoothing) {
    static const std::shared_ptr<TexturePage> NO_PAGE;
    const auto vertices = _batcher.addQuad(texture ? texture->page() : NO_PAGE, smoothing);
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const MeshCorner& corner = quad[i];
        const Point onPage = texture ? texture->toPage(corner.texCoords) : Point{};
        // A channel is never negative, so truncation after adding a half rounds it.
        const auto channel = [&](std::size_t index) {
            return static_cast<std::uint8_t>(corner.colour[index] + 0.5F); // NOLINT(bugprone-incorrect-roundings)
        };
        vertices[i] = {static_cast<float>(corner.position.x),
                       static_cast<float>(corner.position.y),
                       static_cast<float>(onPage.x),
                       static_cast<float>(onPage.y),
                       {channel(0), channel(1), channel(2), channel(3)},
                       vertices[i].slot};
    }
}

} // namespace scene
