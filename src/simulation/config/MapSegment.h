#pragma once

#include <vector>

namespace simulation {

struct BubbleType;

/// What one cell of a hand-drawn segment asks for.
struct MapToken {
    enum class Kind {
        Empty,
        Colour,       ///< A letter: the colour at `index` of the current colour order.
        RandomColour, ///< A digit: any of the first `index` colours of that order.
        Fixed,        ///< A code: `type`.
    };

    Kind kind = Kind::Empty;
    int index = 0;
    const BubbleType* type = nullptr;

    bool empty() const { return kind == Kind::Empty; }
};

/// A block of hand-drawn rows; level maps are stacks of these.
struct MapSegment {
    using Line = std::vector<MapToken>;

    int probability = 0;
    /// The top line first.
    std::vector<Line> lines;

    /// The touching lines differ in length, and a bubble of one touches a bubble of the other.
    bool canAttachToTopOf(const MapSegment& bottom) const;
    bool canAttachToBottomOf(const MapSegment& top) const { return top.canAttachToTopOf(*this); }
    /// Upside down.
    MapSegment inverted() const { return {probability, {lines.rbegin(), lines.rend()}}; }
};

} // namespace simulation
