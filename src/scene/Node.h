#pragma once

#include "foundation/events/EventDispatcher.h"
#include "foundation/util/LiveCount.h"
#include "scene/QuadShape.h"

#include <memory>
#include <optional>

namespace scene {

class Container;
class Node;
class Painter;

using NodePtr = std::shared_ptr<Node>;
using zintar::events::Event;
using zintar::events::EventType;

/// Something in the display tree. Nodes are always made with std::make_shared. One that leaves the tree stays alive
/// until the end of the frame, so it may be removed or disposed from inside its own callbacks.
class Node : public zintar::events::EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    /// Reaches every attached node once a frame, with the seconds since the last.
    static constexpr EventType<double> ENTER_FRAME{"enterFrame"};

    /// Detaches the node and drops its listeners. May be called twice. An override calls the base last.
    virtual void dispose();
    bool disposed() const { return _disposed; }
    /// Expires when the node is destroyed. Unlike weak_from_this, it works in a constructor.
    std::weak_ptr<const void> lifetime();

    // The transform takes the pivot away, then scales, rotates and moves.
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(double x, double y) { _position = {x, y}; }
    void setPosition(Point position) { _position = position; }

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    void setPivotX(double x) {
        _pivot.x = x;
        noteTransform();
    }
    void setPivotY(double y) {
        _pivot.y = y;
        noteTransform();
    }
    void setPivot(double x, double y) {
        _pivot = {x, y};
        noteTransform();
    }
    /// Puts the pivot in the middle of the node's own bounds.
    void centrePivot();

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    virtual void setScaleX(double scale) {
        _scale.x = scale;
        noteTransform();
    }
    virtual void setScaleY(double scale) {
        _scale.y = scale;
        noteTransform();
    }
    void setScale(double scale);

    /// Radians, clockwise, kept within -pi..pi.
    double rotation() const { return _rotation; }
    void setRotation(double radians);

    /// From this node's space to its parent's.
    Matrix transform() const;
    /// True when the transform does no more than move by the position.
    bool onlyMoves() const { return _onlyMoves; }
    /// From this node's space to another's; none stands for the stage's, or the space around a detached tree.
    Matrix transformTo(const Node* space) const;
    Point localToGlobal(Point point) const { return transformTo(nullptr).apply(point); }
    Point globalToLocal(Point point) const;

    /// The upright box around the node in another's space. Hidden children count, and clipping does not.
    Rect getBounds(const Node* space) const { return boundsUnder(transformTo(space)); }
    /// In the parent's space.
    Rect bounds() const { return boundsUnder(transform()); }
    /// The box around the node's content once mapped. This is what a new kind of node overrides; here it is a point.
    virtual Rect boundsUnder(const Matrix& matrix) const;

    /// In the parent's space. Setting either sets the scale.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// Kept within 0..1. It has no effect on touches.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }

    /// In the node's own space; limits both drawing and touches. Under rotation it draws as its upright box.
    const std::optional<Rect>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<Rect>& clip) { _clipRect = clip; }

    Container* parent() const { return _parent; }
    void removeFromParent();
    /// True for the node itself and all below it.
    bool contains(const Node& other) const;
    bool onStage() const;
    virtual Container* asContainer() { return nullptr; }

    /// What a touch at a point of this node's space lands on: none if the node is hidden, untouchable or clipped there.
    Node* pick(Point point);
    /// The part of pick that depends on the kind of node; here, whether the point is within the bounds.
    virtual Node* hitTest(Point point);

    /// Draws the node in its own space. An override may prepare its children and then call the base.
    virtual void render(Painter&) {}

    /// Every node alive, in a tree or not.
    static std::int64_t alive() { return zintar::util::LiveCount<Node>::alive(); }

protected:
    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<const void> retain() const override { return weak_from_this().lock(); }

private:
    friend class Container;

    void noteTransform() { _onlyMoves = _rotation == 0 && _scale == Point{1, 1} && _pivot == Point{}; }

    // What every frame's walk reads comes first, so that it shares as few cache lines as it can.
    Container* _parent = nullptr;
    Point _position;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _disposed = false;
    bool _onlyMoves = true;
    BlendMode _blendMode = BlendMode::Inherit;
    std::optional<Rect> _clipRect;
    Point _pivot;
    Point _scale{1, 1};
    double _rotation = 0;
    /// The cosine and sine of the rotation.
    Point _turn{1, 0};
    std::shared_ptr<const void> _lifetime;
    [[no_unique_address]] zintar::util::LiveCount<Node> _liveCount;
};

} // namespace scene
