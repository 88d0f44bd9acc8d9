#include "scene/Container.h"

#include "foundation/util/Error.h"
#include "scene/Engine.h"
#include "scene/Painter.h"

namespace scene {

namespace {

/// Children are seldom near each other in memory, and each takes long enough to draw that the memory of one a few
/// places on has time to arrive while the ones before it draw. Without this, a walk over many waits for each in turn.
constexpr std::size_t FETCH_AHEAD = 4;
/// What drawing reads of most nodes: their own fields and those of a picture's quad.
constexpr std::size_t FETCHED_BYTES = 448;
constexpr std::size_t CACHE_LINE = 64;

void fetchAhead(const Node& node) {
    const auto* start = reinterpret_cast<const char*>(&node);
#pragma GCC unroll 8
    for (std::size_t offset = 0; offset < FETCHED_BYTES; offset += CACHE_LINE) {
        __builtin_prefetch(start + offset);
    }
}

} // namespace

Container::~Container() {
    for (const NodePtr& child : _children) {
        child->_parent = nullptr;
    }
}

void Container::dispose() {
    while (!_children.empty()) {
        const NodePtr child = _children.back();
        removeChild(*child);
        child->dispose();
    }
    Node::dispose();
}

void Container::addChild(NodePtr child) {
    addChildAt(std::move(child), _children.size());
}

void Container::addChildAt(NodePtr child, std::size_t index) {
    if (!child || child->contains(*this)) {
        throw zintar::util::Error("A child must be a node other than its container and that container's ancestors");
    }
    if (child->_parent == this) {
        setChildIndex(*child, index);
        return;
    }
    child->removeFromParent();
    child->_parent = this;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())),
                     std::move(child));
    ++_changes;
}

void Container::removeChild(Node& child) {
    if (child._parent != this) {
        return;
    }
    const auto place = std::ranges::find(_children, &child, &NodePtr::get);
    NodePtr removed = std::move(*place);
    _children.erase(place);
    ++_changes;
    removed->_parent = nullptr;
    Engine::keepUntilFrameEnd(std::move(removed));
}

void Container::removeChild(const NodePtr& child) {
    if (child) {
        removeChild(*child);
    }
}

void Container::removeChildren() {
    while (!_children.empty()) {
        removeChild(*_children.back());
    }
}

std::optional<std::size_t> Container::childIndex(const Node& child) const {
    if (child._parent != this) {
        return std::nullopt;
    }
    return std::ranges::find(_children, &child, &NodePtr::get) - _children.begin();
}

void Container::setChildIndex(Node& child, std::size_t index) {
    const auto from = std::ranges::find(_children, &child, &NodePtr::get);
    if (from == _children.end()) {
        throw zintar::util::Error("The node to move is not a child of this container");
    }
    const auto to = _children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size() - 1));
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    ++_changes;
}

Rect Container::boundsUnder(const Matrix& matrix) const {
    // Moving comes last, so that the size does not depend on the position by rounding.
    const Matrix linear{matrix.a, matrix.b, matrix.c, matrix.d, 0, 0};
    std::optional<Rect> all;
    for (const NodePtr& child : _children) {
        const Rect one = child->boundsUnder(child->transform().then(linear));
        all = all ? all->united(one) : one;
    }
    const Rect unmoved = all.value_or(Rect{});
    return {unmoved.x + matrix.tx, unmoved.y + matrix.ty, unmoved.width, unmoved.height};
}

Node* Container::hitTest(Point point) {
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const std::optional<Matrix> toChild = (*child)->transform().inverse();
        if (Node* hit = toChild ? (*child)->pick(toChild->apply(point)) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

void Container::render(Painter& painter) {
    // By index: a child may rearrange things as it prepares to be drawn.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (i + FETCH_AHEAD < _children.size()) {
            fetchAhead(*_children[i + FETCH_AHEAD]);
        }
        painter.drawNode(*_children[i]);
    }
}

} // namespace scene
