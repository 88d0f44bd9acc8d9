/*
 * Manages a reusable bubble: its state, picture, transform and running animations. construct binds
 * it to an id, a type and shared settings, setTexturePage picks the picture, and the motion
 * methods fill an animation from the holder and start it. disposeLight resets the state but keeps
 * the holder and the picture for the next construct. dispose releases those too, and construct
 * must then run before another motion method, since they use the holder unchecked.
 */
#include "controls/sim/Bubble.h"

#include <cmath>

namespace controls::sim {

using zintar::display::animation::AlphaAnimation;
using zintar::display::animation::ScaleAnimation;

void Bubble::construct(int newId, const simulation::BubbleType& newType, BubbleAnimationPool& animPool,
                       const BubbleSettings& settings) {
    id = newId;
    // Type and settings are kept by address, so both must outlive their use by this bubble.
    // disposeLight clears the type but not the settings.
    type = &newType;
    zOrder = newType.zOrder;
    _settings = &settings;
    setScaleX(1);
    setScaleY(1);
    _alpha = 1;
    // A holder left from an earlier use is kept, and animPool is then ignored.
    if (!_animations) {
        _animations = std::make_unique<BubbleAnimations>(animPool);
    }
}

void Bubble::disposeLight() {
    id = -1;
    zOrder = 0;
    _x = _y = 0;
    _scaleX = _scaleY = 1;
    _directionalScaleAmount = 1;
    _directionalScaleDir = {};
    // Position and scale were written directly to their fields, so the cached matrix has to be
    // marked stale here.
    _dirty = true;
    _alpha = 1;
    visible = true;
    deleted = shiftedOff = popped = destroyed = dropped = false;
    inPlay = false;
    path = nullptr;
    lockedToCannon = false;
    type = nullptr;
    stopAnimations();
}

void Bubble::dispose() {
    disposeLight();
    _animations.reset();
    image.dispose();
    hasImage = false;
}

void Bubble::setTexturePage(bool smallTextures) {
    // Reads the type, so construct must come first. A type without a small picture falls back to
    // its normal one.
    const bool small = smallTextures && !type->smallImage.empty();
    image.setup(small ? type->smallImage : type->image);
    // A random starting point keeps bubbles of one type from changing pictures in step.
    image.randomizeTime();
    hasImage = true;
}

const scene::Matrix& Bubble::transformationMatrix() const {
    if (!_dirty) {
        return _matrix;
    }
    const double r = _settings ? _settings->radius : 0;
    scene::Matrix m;
    if (_scaleX != 1 || _scaleY != 1) {
        m = scene::Matrix::scaling(_scaleX, _scaleY);
    }
    const scene::Point dir = _directionalScaleDir;
    if (_directionalScaleAmount != 1 && dir.x != 0 && dir.y != 0) {
        // I + (k - 1) u u^T stretches along u by k and leaves lengths across it alone.
        const double length = dir.length();
        // For a direction of (3, 4) and an amount of 1.5, u is (0.6, 0.8) and the matrix has 1.18
        // and 1.32 on the diagonal and 0.24 beside it.
        const double ux = dir.x / length;
        const double uy = dir.y / length;
        const double k1 = _directionalScaleAmount - 1;
        m = m.then({1 + k1 * ux * ux, k1 * ux * uy, k1 * ux * uy, 1 + k1 * uy * uy, 0, 0});
    }
    // Directional stretch aside, this brings the point (r, r) of the picture to the bubble's
    // position. With r 20, scale 0.5 and x 100 the offset is 90, and 20 * 0.5 makes up the rest.
    _matrix = m.then(scene::Matrix::translation(_x - r * _scaleX, _y - r * _scaleY));
    _dirty = false;
    return _matrix;
}

void Bubble::scale(double startScaleX, double startScaleY, double targetScaleX, double targetScaleY, double duration,
                   double delay, Callback startCallback, Callback finishCallback) {
    auto& anim = _animations->alloc<ScaleAnimation<Bubble>>(this);
    anim.startScaleX = startScaleX;
    anim.startScaleY = startScaleY;
    anim.targetScaleX = targetScaleX;
    anim.targetScaleY = targetScaleY;
    anim.time = duration;
    anim.setDelay(delay);
    _animations->startAnim(anim, std::move(startCallback), std::move(finishCallback));
}

void Bubble::move(double velocityX, double velocityY, double accelX, double accelY, double startOffsetX,
                  double startOffsetY, double maxTime, double waitTime, double delay) {
    // A move is a drop without side limits.
    drop(velocityX, velocityY, accelX, accelY, startOffsetX, startOffsetY, maxTime, waitTime, delay,
         animation::DropAnimation::NO_WALL, animation::DropAnimation::NO_WALL);
}

void Bubble::drop(double velocityX, double velocityY, double accelX, double accelY, double startOffsetX,
                  double startOffsetY, double maxTime, double waitTime, double delay, double xMin, double xMax) {
    auto& anim = _animations->alloc<animation::DropAnimation>(this);
    anim.init({velocityX, velocityY}, {accelX, accelY}, maxTime, waitTime, {startOffsetX, startOffsetY});
    anim.xMin = xMin;
    anim.xMax = xMax;
    anim.setDelay(delay);
    _animations->startAnim(anim);
}

void Bubble::jiggle(double dirX, double dirY, double period, double dampening, double startCycle, double cycles,
                    double delay, bool allowScale) {
    auto& anim = _animations->alloc<animation::JiggleScaleAnimation>(this);
    anim.dir = {dirX, dirY};
    anim.period = period;
    anim.dampening = dampening;
    anim.startCycle = startCycle;
    anim.cycles = cycles;
    anim.scaleEnabled = allowScale;
    const double r = _settings ? _settings->radius : 0;
    const double compressionDampening = _settings ? _settings->compressionDampening : 0;
    // Without compression dampening this is one over the diameter: 1/40 for a radius of 20. A
    // dampening of 2 halves it to 1/80.
    anim.scale = 1 / ((2 + compressionDampening) * r);
    anim.setDelay(delay);
    _animations->startAnim(anim);
}

void Bubble::defaultJiggle(double dirX, double dirY) {
    // Declared outside the choice because s may refer to it until the call ends. A bubble without
    // a type jiggles with scaling off.
    const BubbleSettings fallback;
    const BubbleSettings& s = _settings ? *_settings : fallback;
    jiggle(dirX, dirY, s.jigglePeriod, s.jiggleDampening, 0, s.jiggleCycles, 0, type && type->compressable);
}

void Bubble::alphaFade(double startAlpha, double endAlpha, double time, double delay) {
    auto& anim = _animations->alloc<AlphaAnimation<Bubble>>(this);
    anim.init(startAlpha, endAlpha, time);
    anim.setDelay(delay);
    _animations->startAnim(anim);
}

void Bubble::stopAnimations() {
    // disposeLight also reaches this for a bubble that was never constructed or is already
    // disposed, when there is no holder.
    if (_animations) {
        _animations->clear();
    }
}

} // namespace controls::sim
