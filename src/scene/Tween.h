#pragma once

#include "scene/Animation.h"
#include "scene/Easing.h"
#include "scene/Node.h"

#include <functional>
#include <vector>

namespace scene {

/// A number that every node has.
struct Property {
    double (Node::*get)() const;
    void (Node::*set)(double);

    bool operator==(const Property&) const = default;
};

namespace property {
inline constexpr Property X{&Node::x, &Node::setX};
inline constexpr Property Y{&Node::y, &Node::setY};
inline constexpr Property SCALE_X{&Node::scaleX, &Node::setScaleX};
inline constexpr Property SCALE_Y{&Node::scaleY, &Node::setScaleY};
inline constexpr Property ROTATION{&Node::rotation, &Node::setRotation};
inline constexpr Property ALPHA{&Node::alpha, &Node::setAlpha};
inline constexpr Property WIDTH{&Node::width, &Node::setWidth};
inline constexpr Property HEIGHT{&Node::height, &Node::setHeight};
} // namespace property

/// Moves numbers to their goals over time, from wherever they are when its delay is over:
///
///     auto tween = std::make_shared<Tween>(*panel, 0.5, ease::outBack);
///     tween->moveTo(0, 40).fadeTo(1).setDelay(0.2).onComplete([this] { open(); });
///
/// It does not own its target, but keeps it alive during callbacks, and ends without them once it is destroyed.
class Tween final : public Animation {
public:
    using Callback = std::function<void()>;

    static constexpr int ENDLESS = 0;

    /// A time of 0 completes at the first advance.
    Tween(Node& target, double time, Easing easing = ease::linear);
    Tween(const NodePtr& target, double time, Easing easing = ease::linear) : Tween(*target, time, easing) {}
    /// Without a node, for numbers whose owner removes the tween before it goes.
    explicit Tween(double time, Easing easing = ease::linear);

    /// As newly made, but still in its scheduler and with its listeners.
    Tween& reset(Node& target, double time, Easing easing = ease::linear);
    Tween& reset(double time, Easing easing = ease::linear);

    Tween& animate(Property property, double goal);
    Tween& animate(std::function<double()> get, std::function<void(double)> set, double goal);
    /// The variable must belong to the target, or otherwise outlive the tween's run.
    Tween& animate(double& variable, double goal);
    Tween& moveTo(double x, double y) { return animate(property::X, x).animate(property::Y, y); }
    Tween& scaleTo(double scale) { return animate(property::SCALE_X, scale).animate(property::SCALE_Y, scale); }
    Tween& fadeTo(double alpha) { return animate(property::ALPHA, alpha); }
    Tween& rotateTo(double radians) { return animate(property::ROTATION, radians); }

    Tween& setDelay(double seconds);
    /// The number of passes, or ENDLESS. With `reverse`, every other one runs backwards along the same curve.
    Tween& setRepeat(int passes, bool reverse = false);
    /// Rounds every value to a whole number.
    Tween& setRounding(bool rounding);

    /// When the delay is over, just before the start values are read.
    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    /// Between two passes.
    Tween& onRepeat(Callback callback);
    Tween& onComplete(Callback callback);

    bool isComplete() const { return _run.complete; }
    double totalTime() const { return _run.time; }
    double delay() const { return _run.delay; }
    /// None for a property that is not animated.
    std::optional<double> goal(Property property) const;

    void advance(double seconds) override;

private:
    /// Shared, so that a callback survives its own replacement or a reset.
    using SharedCallback = std::shared_ptr<const Callback>;

    struct Track {
        std::function<double()> get;
        std::function<void(double)> set;
        double goal;
        std::optional<Property> property;
        std::optional<double> start;
    };

    /// All that a reset starts afresh.
    struct Run {
        double time = 0;
        Easing easing = ease::linear;
        Node* target = nullptr;
        std::weak_ptr<const void> targetLifetime;
        std::vector<Track> tracks;
        double delay = 0;
        /// Within the current pass; negative during the delay.
        double elapsed = 0;
        int passesLeft = 1;
        bool reverse = false;
        bool backwards = false;
        bool rounding = false;
        bool started = false;
        bool complete = false;
        SharedCallback onStart;
        SharedCallback onUpdate;
        SharedCallback onRepeat;
        SharedCallback onComplete;
    };

    bool step();
    void apply(double ratio);
    /// False if the callback reset the tween or took it off its scheduler, which ends this advance.
    bool call(SharedCallback callback);

    Run _run;
    unsigned _resets = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace scene
