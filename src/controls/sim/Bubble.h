#pragma once

#include "controls/sim/AnimatedBubbleImage.h"
#include "controls/sim/BubbleSettings.h"
#include "controls/sim/animation/DropAnimation.h"
#include "controls/sim/animation/JiggleScaleAnimation.h"
#include "display/animation/AlphaAnimation.h"
#include "display/animation/PooledAnimationContainer.h"
#include "display/animation/ScaleAnimation.h"
#include "scene/Geometry.h"
#include "simulation/paths/Path.h"

#include <memory>
#include <optional>

namespace controls::sim {

class Bubble;

using BubbleAnimations = zintar::display::animation::PooledAnimationContainer<
    Bubble, animation::DropAnimation, zintar::display::animation::ScaleAnimation<Bubble>,
    animation::JiggleScaleAnimation, zintar::display::animation::AlphaAnimation<Bubble>>;
/// One for each owner, shared by all its records; it must outlive them.
using BubbleAnimationPool = BubbleAnimations::Pool;

/// Where and how one bubble is drawn, by a board view or by the layer of bubbles flying between boards. Records are
/// pooled: a record's picture cycle and animation container stay with it from one use to the next.
class Bubble {
public:
    using Callback = BubbleAnimations::Callback;

    Bubble() = default;
    Bubble(const Bubble&) = delete;
    Bubble& operator=(const Bubble&) = delete;

    /// `settings` and `animPool` must outlive the record.
    void construct(int newId, const simulation::BubbleType& newType, BubbleAnimationPool& animPool,
                   const BubbleSettings& settings);
    /// Empties the record for reuse, giving its animations back to the pool.
    void disposeLight();
    void dispose();

    /// Chooses the picture for the type, small when asked and there is one, at a random point of its cycle.
    void setTexturePage(bool smallTextures);

    // The drawn centre, scale and squash. Each change makes the matrix stale.
    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double x) { _x = x, _dirty = true; }
    void setY(double y) { _y = y, _dirty = true; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { _scaleX = scale, _dirty = true; }
    void setScaleY(double scale) { _scaleY = scale, _dirty = true; }
    double directionalScaleAmount() const { return _directionalScaleAmount; }
    scene::Point directionalScaleDir() const { return _directionalScaleDir; }
    void setDirectionalScaleAmount(double amount) { _directionalScaleAmount = amount, _dirty = true; }
    void setDirectionalScale(double amount, scene::Point dir) {
        _directionalScaleAmount = amount;
        _directionalScaleDir = dir;
        _dirty = true;
    }
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = alpha; }

    /// From the quad's space, a square of two radii with its top-left corner at the origin, to the owner's.
    const scene::Matrix& transformationMatrix() const;

    // Animation starters. Each takes its animation from the owner's pool and starts it at once; a delay holds back
    // everything, a start offset included.
    void scale(double startScaleX, double startScaleY, double targetScaleX, double targetScaleY, double duration,
               double delay = 0, Callback startCallback = {}, Callback finishCallback = {});
    void move(double velocityX, double velocityY, double accelX, double accelY, double startOffsetX,
              double startOffsetY, double maxTime, double waitTime, double delay);
    void drop(double velocityX, double velocityY, double accelX, double accelY, double startOffsetX,
              double startOffsetY, double maxTime, double waitTime, double delay, double xMin, double xMax);
    void jiggle(double dirX, double dirY, double period, double dampening, double startCycle, double cycles,
                double delay, bool allowScale);
    /// With the race's jiggle settings, squashing only a compressable type.
    void defaultJiggle(double dirX, double dirY);
    void alphaFade(double startAlpha, double endAlpha, double time, double delay = 0);

    /// Gives every running animation back where it stands.
    void stopAnimations();
    BubbleAnimations& animationContainer() { return *_animations; }
    bool animating() const { return _animations && _animations->animating(); }

    /// The simulation bubble's id; -1 while free.
    int id = -1;
    const simulation::BubbleType* type = nullptr;
    int zOrder = 0;
    bool visible = true;
    AnimatedBubbleImage image;
    bool hasImage = false;
    /// The simulation bubble's motion while it has one. Borrowed from its `Sim`, and read only until the record is
    /// deleted or synced again.
    const simulation::Path* path = nullptr;
    bool inPlay = false;
    bool lockedToCannon = false;
    bool deleted = false;
    bool shiftedOff = false;
    bool popped = false;
    bool destroyed = false;
    bool dropped = false;

private:
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _directionalScaleAmount = 1;
    scene::Point _directionalScaleDir;
    double _alpha = 1;
    const BubbleSettings* _settings = nullptr;
    std::unique_ptr<BubbleAnimations> _animations;
    mutable scene::Matrix _matrix;
    mutable bool _dirty = true;
};

} // namespace controls::sim
