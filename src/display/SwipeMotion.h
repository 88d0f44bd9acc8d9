#pragma once

#include "foundation/config/ConfigNode.h"
#include "scene/Geometry.h"

#include <optional>
#include <vector>

namespace zintar::display {

/// How a swipe box feels. Lengths are in points and times in seconds.
struct SwipeTuning {
    static SwipeTuning read(const config::ConfigNode& cfg);

    double velocityMax = 0;
    /// How far back the touches that make the release velocity go.
    double velocityWindow = 0;
    // How far the content may be pulled beyond its edges.
    double verticalBuffer = 0;
    double horizontalBuffer = 0;
    double deceleration = 0;
    /// Added for every point of overshoot.
    double edgeExtraDeceleration = 0;
    double anchorAcceleration = 0;
    double anchorMaxSpeed = 0;
    /// A slide this slow turns into a glide.
    double anchorInitiateSpeed = 0;
    double dragThreshold = 0;
};

/// The motion of a swipe box's content: it is dragged, slides on, and glides to an anchor or back into its range.
/// Positions are those of the content within the box, so they are negative while it is scrolled.
class SwipeMotion {
public:
    enum class State { Idle, Touching, Sliding, Anchoring };

    const SwipeTuning& tuning() const { return _tuning; }
    void setTuning(const SwipeTuning& tuning) { _tuning = tuning; }
    void setSizes(scene::Point box, scene::Point content);
    void addAnchor(scene::Point position) { _anchors.push_back(position); }

    /// Stops any slide or glide.
    void press();
    /// To an offset from where the content was at the press.
    void drag(scene::Point offset);
    void release(scene::Point velocity);
    /// To the nearest position within the range.
    void moveTo(scene::Point position, bool instant);
    void update(double deltaTime);

    State state() const { return _state; }
    bool moving() const { return _state == State::Sliding || _state == State::Anchoring; }
    /// Where the content shows, which is only a part of the way beyond an edge.
    scene::Point shown() const { return _shown; }

private:
    /// The positions on one axis at which no edge of the content is in view. They end at 0.
    struct Range {
        double overshoot(double position) const;
        double show(double position, bool rubberBand) const;
        std::optional<double> wayBack(double position) const;

        double min;
        double buffer;
        double boxSize;
    };

    Range rangeX() const { return {_box.x - _content.x, _tuning.horizontalBuffer, _box.x}; }
    Range rangeY() const { return {_box.y - _content.y, _tuning.verticalBuffer, _box.y}; }

    void move(scene::Point position, bool rubberBand = true);
    void slide(double deltaTime);
    void chooseTarget();
    void beginAnchoring();
    void glide(double deltaTime);

    SwipeTuning _tuning;
    scene::Point _box;
    scene::Point _content;
    std::vector<scene::Point> _anchors;

    State _state = State::Idle;
    /// With the full overshoot.
    scene::Point _position;
    scene::Point _shown;
    scene::Point _pressedAt;
    scene::Point _velocity;
    std::optional<double> _targetX;
    std::optional<double> _targetY;
    double _anchorSpeed = 0;
};

} // namespace zintar::display
