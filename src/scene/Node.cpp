/*
 * Places a node in its tree. Its transform is built from pivot, scale, turn and position, and
 * chained through the parents to map between any two spaces. Bounds, sizes and the default touch
 * test all rest on boundsUnder, so overriding that one method adapts them together.
 */
#include "scene/Node.h"

#include "scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scene {

namespace {

/// From a node's space up to that of an ancestor, or past the top of its tree.
Matrix transformUp(const Node* node, const Node* ancestor) {
    Matrix matrix;
    for (; node != ancestor; node = node->parent()) {
        matrix = matrix.then(node->transform());
    }
    return matrix;
}

/// A space scaled to nothing has all its points in one place.
Matrix inverseOrCollapse(const Matrix& matrix) {
    return matrix.inverse().value_or(Matrix::scaling(0, 0));
}

} // namespace

void Node::dispose() {
    // Without an engine, this is all that keeps the node alive to the end of the call.
    const std::shared_ptr<const void> self = retain();
    Engine::keepUntilFrameEnd(self);
    // The flag is set first, so whatever runs during the two removals already sees the node as
    // disposed.
    _disposed = true;
    removeEventListeners();
    removeFromParent();
}

std::weak_ptr<const void> Node::lifetime() {
    if (!_lifetime) {
        // Made on the first request. The node holds the strong reference, so the weak ones handed
        // out expire with it.
        _lifetime = std::make_shared<char>();
    }
    return _lifetime;
}

void Node::centrePivot() {
    const Rect own = boundsUnder({});
    setPivot(own.x + own.width / 2, own.y + own.height / 2);
}

void Node::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setRotation(double radians) {
    // Three quarters of a turn, 3 pi / 2, is kept as -pi / 2.
    _rotation = std::remainder(radians, 2 * std::numbers::pi);
    _turn = {std::cos(_rotation), std::sin(_rotation)};
    noteTransform();
}

Matrix Node::transform() const {
    Matrix matrix{_turn.x * _scale.x, _turn.y * _scale.x, -_turn.y * _scale.y, _turn.x * _scale.y};
    // The matrix has no translation yet, so this puts the pivot exactly on the position. With
    // pivot (10, 0), scale 2, no rotation and position (50, 50), the origin becomes (30, 50).
    const Point origin = _position - matrix.apply(_pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix Node::transformTo(const Node* space) const {
    const Node* common = space;
    // Climbs from the target space to the nearest ancestor it shares with this node. With no
    // target or separate trees this ends at null, and the paths then run past the top.
    while (common && !common->contains(*this)) {
        common = common->parent();
    }
    const Matrix up = transformUp(this, common);
    return common == space ? up : up.then(inverseOrCollapse(transformUp(space, common)));
}

Point Node::globalToLocal(Point point) const {
    return inverseOrCollapse(transformTo(nullptr)).apply(point);
}

Rect Node::boundsUnder(const Matrix& matrix) const {
    return {matrix.tx, matrix.ty, 0, 0};
}

void Node::setWidth(double width) {
    // The scale is reset so that the width is measured unscaled: a node 30 wide asked for 60 gets
    // a scale of 2. One with no width keeps a scale of 1, which avoids dividing by zero.
    setScaleX(1);
    if (const double unscaled = this->width(); unscaled != 0) {
        setScaleX(width / unscaled);
    }
}

void Node::setHeight(double height) {
    setScaleY(1);
    if (const double unscaled = this->height(); unscaled != 0) {
        setScaleY(height / unscaled);
    }
}

void Node::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void Node::setAlpha(double alpha) {
    _alpha = std::clamp(alpha, 0.0, 1.0);
}

void Node::removeFromParent() {
    if (_parent) {
        _parent->removeChild(*this);
    }
}

bool Node::contains(const Node& other) const {
    const Node* node = &other;
    while (node && node != this) {
        node = node->_parent;
    }
    return node != nullptr;
}

bool Node::onStage() const {
    return Engine::exists() && Engine::current().stage().contains(*this);
}

Node* Node::pick(Point point) {
    if (!_visible || !_touchable || (_clipRect && !_clipRect->contains(point))) {
        return nullptr;
    }
    return hitTest(point);
}

Node* Node::hitTest(Point point) {
    return boundsUnder({}).contains(point) ? this : nullptr;
}

zintar::events::EventDispatcher* Node::bubbleParent() const {
    return _parent;
}

} // namespace scene
