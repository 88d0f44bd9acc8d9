#pragma once

#include "display/animation/JiggleAnimation.h"

namespace controls::sim {
class Bubble;
}

namespace controls::sim::animation {

/// A jiggle that also squashes its bubble along the jiggle direction, by as much as it has moved it.
class JiggleScaleAnimation : public zintar::display::animation::JiggleAnimation<Bubble> {
public:
    explicit JiggleScaleAnimation(Bubble* object = nullptr, double period = 1, double dampening = 4, double cycles = 2,
                                  double startCycle = 0, double scale = 1, bool scaleEnabled = false);

    /// The squash per point of displacement.
    double scale;
    bool scaleEnabled;

protected:
    void onStart() override;
    bool onUpdate(double deltaTime) override;

private:
    double _multiplier = 0;
};

} // namespace controls::sim::animation
