#pragma once

#include "display/animation/MoveAnimation.h"

#include <limits>

namespace controls::sim {
class Bubble;
}

namespace controls::sim::animation {

/// A move of a render bubble that bounces off side walls: each crossing mirrors it back inside and turns its initial
/// horizontal velocity round, while the acceleration keeps its sign.
class DropAnimation : public zintar::display::animation::MoveAnimation<Bubble> {
public:
    static constexpr double NO_WALL = std::numeric_limits<double>::quiet_NaN();
    /// More crossings in one step leave the bubble where the last mirror put it.
    static constexpr int MAX_REFLECTIONS_PER_STEP = 10;

    explicit DropAnimation(Bubble* object = nullptr);

    double xMin = NO_WALL;
    double xMax = NO_WALL;
    int reflections() const { return _reflections; }

protected:
    void onStart() override;
    bool onUpdate(double deltaTime) override;

private:
    int _reflections = 0;
};

} // namespace controls::sim::animation
