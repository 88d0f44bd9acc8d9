#pragma once

#include "display/Sprite.h"
#include "display/SwipeMotion.h"
#include "scene/Touch.h"

namespace zintar::display {

/// A clipped window onto larger content that is dragged with a finger. Its owner fills container() and calls update.
///
/// With `passThroughTouches` the content's controls get touches directly, and TOUCH_CANCELLED tells the owner when to
/// cancel their clicks. Otherwise the box holds touches back and replays those that turn out to be a tap.
class SwipeBox : public Sprite {
public:
    /// Bubbles when a press becomes a drag.
    static constexpr events::EventType<> TOUCH_CANCELLED{"touch_cancelled"};

    SwipeBox(double width, double height, const SwipeTuning& tuning, bool passThroughTouches = false);
    SwipeBox(double width, double height, const config::ConfigNode& cfg, bool passThroughTouches = false)
        : SwipeBox(width, height, SwipeTuning::read(cfg), passThroughTouches) {}

    Sprite& container() const { return *_container; }
    SwipeMotion::State state() const { return _motion.state(); }

    void update(double deltaTime);
    /// Brings a point of the content to the box's top-left corner, as far as the content reaches.
    void moveTo(double x, double y, bool instant);
    /// A point of the content at which slides come to rest.
    void addAnchor(double x, double y) { _motion.addAnchor({-x, -y}); }

    /// Whatever no control takes inside the box goes to the container.
    Node* hitTest(scene::Point point) override;

private:
    void onTouch(const scene::TouchEvent& event);
    void remember(const scene::Touch& touch);
    void onPress(const scene::Touch& touch);
    void onDrag(scene::Point point);
    void onRelease(const scene::Touch& touch);
    void replayTap(const scene::Touch& release);
    void onEnterFrame();
    void measure();

    std::shared_ptr<Sprite> _container;
    bool _passThroughTouches;
    SwipeMotion _motion;

    std::optional<scene::Touch> _press;
    /// Where the content began to follow the finger; none before the drag threshold is passed.
    std::optional<scene::Point> _dragStart;
    std::vector<scene::Touch> _history;
    int _ignoreFrames = 0;
};

} // namespace zintar::display
