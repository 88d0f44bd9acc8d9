#pragma once

#include "scene/Node.h"

#include <algorithm>
#include <vector>

namespace scene {

/// A node that holds others. Later children draw above earlier ones and are touched first.
class Container : public Node {
public:
    ~Container() override;

    /// Disposes the children that are still attached, too.
    void dispose() override;

    /// Puts a node on top, taking it from wherever it was.
    void addChild(NodePtr child);
    /// An index beyond the last means on top.
    void addChildAt(NodePtr child, std::size_t index);

    /// Makes a node and puts it on top.
    template <class T, class... Arguments>
    std::shared_ptr<T> emplaceChild(Arguments&&... arguments) {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Detaches without disposing. Does nothing for a node that is not a child.
    void removeChild(Node& child);
    void removeChild(const NodePtr& child);
    void removeChildren();

    std::size_t childCount() const { return _children.size(); }
    const NodePtr& childAt(std::size_t index) const { return _children.at(index); }
    /// From the bottom up.
    const std::vector<NodePtr>& childNodes() const { return _children; }
    std::optional<std::size_t> childIndex(const Node& child) const;
    void setChildIndex(Node& child, std::size_t index);

    /// Orders the children by `below(const Node&, const Node&)`; equal ones keep their order.
    template <class Below>
    void sortChildren(Below below) {
        std::ranges::stable_sort(_children, [&](const NodePtr& a, const NodePtr& b) { return below(*a, *b); });
        ++_changes;
    }

    /// Goes up whenever any container gains, loses or reorders a child, so that what was found by a walk of a tree can
    /// be kept for as long as the tree stays as it was.
    static std::uint64_t changes() { return _changes; }

    Container* asContainer() override { return this; }
    Rect boundsUnder(const Matrix& matrix) const override;
    /// A container is hit only through its children.
    Node* hitTest(Point point) override;
    void render(Painter& painter) override;

private:
    static inline std::uint64_t _changes = 0;

    std::vector<NodePtr> _children;
};

} // namespace scene
