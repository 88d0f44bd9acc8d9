#pragma once

#include "controls/map/Airship.h"
#include "controls/map/MascotTinyField.h"
#include "controls/map/PuzzleSign.h"
#include "controls/map/Train.h"
#include "controls/map/Villain.h"
#include "display/ParallaxMap.h"
#include "scene/Tween.h"

#include <functional>
#include <optional>

namespace views::map {

/// How the map, the train, the villain and the airship travel, and which signs are drawn on the way. Its tweens run
/// on the application's scheduler through the owner's janitor, so they end with the screen.
class MapMotion {
public:
    using Callback = std::function<void()>;
    using Signs = std::vector<std::shared_ptr<controls::map::PuzzleSign>>;

    /// The train moves at this speed when its timing is automatic, in points per second.
    static constexpr double TRAIN_SPEED = 80;
    /// In portrait the train stops this far right of a sign's centre.
    static constexpr double TRAIN_CENTER_OFFSET = 92;
    static constexpr double VILLAIN_TIME = 9;
    static constexpr double AIRSHIP_TIME = 13;
    static constexpr double MAP_TIME = 1.5;
    static constexpr double AUTOMATIC = -1;

    struct Pieces {
        display::ParallaxMap* map = nullptr;
        controls::map::Train* train = nullptr;
        controls::map::Villain* villain = nullptr;
        controls::map::Airship* airship = nullptr;
    };

    /// Nothing is held: the owner outlives the motion and hands over its pieces once they exist.
    explicit MapMotion(display::Sprite& owner);

    void setPieces(const Pieces& pieces) { _pieces = pieces; }
    void setSigns(const Signs* signs) { _signs = signs; }
    void setCrowd(controls::map::MascotTinyField* crowd) { _crowd = crowd; }
    /// Told where the chimney is on every step of the train.
    void setSmokeFollower(std::function<void(scene::Point)> follower) { _smoke = std::move(follower); }
    /// In the hard group the villain is only ever placed.
    void setHardGroup(bool hard) { _hard = hard; }

    /// How far ahead of its target the villain stops.
    double villainDistance() const { return _villainDistance; }
    /// The train's target for a sign: its centre in portrait, the sign itself in landscape; but never so near the
    /// stage's edge, with the map centred on the sign's stop, that the train is cut by it.
    double trainTarget(const controls::map::PuzzleSign& sign) const;

    void moveTrain(double position, double time = AUTOMATIC, scene::Easing easing = scene::ease::inOut);
    /// Never backwards. With a time of 0 it is placed at once.
    void moveVillain(double position, double time = VILLAIN_TIME, scene::Easing easing = scene::ease::inOut);
    void moveAirship(double position, double time = AIRSHIP_TIME, scene::Easing easing = scene::ease::inOut);
    /// Puts the map point at the middle of the stage, as far as the map's ends allow.
    void centerMap(double position, double time = MAP_TIME, Callback callback = {},
                   scene::Easing easing = scene::ease::inOut);
    void moveMapX(double position, double time, Callback callback = {}, scene::Easing easing = scene::ease::inOut);
    /// Shows the signs that the stage's left edge passes on its way between the two scroll values.
    void updateSignVisibility(double x1, double x2);

    /// Also false once a scroll has been stopped.
    bool isScrolling() const { return _scrolling; }
    /// Whether the train is on its way, its start delay included.
    bool isTrainMoving() const;
    /// The map shows its left end.
    bool atLeftEnd() const;
    void stopMap();

    /// Forgets the targets, so that the next motion of each piece runs even to the same place.
    void forgetTargets();
    void setAirshipTarget(double position) { _airshipTarget = position; }

private:
    void applyMap();

    display::Sprite& _owner;
    Pieces _pieces;
    const Signs* _signs = nullptr;
    controls::map::MascotTinyField* _crowd = nullptr;
    std::function<void(scene::Point)> _smoke;
    bool _hard = false;
    double _villainDistance;

    scene::TweenPtr _mapTween;
    scene::TweenPtr _trainTween;
    scene::TweenPtr _villainTween;
    scene::TweenPtr _airshipTween;
    // The targets outlive their tweens, since a finished motion still counts.
    std::optional<double> _trainTarget;
    double _villainTarget = NO_TARGET;
    double _airshipTarget = NO_TARGET;
    bool _scrolling = false;

    static constexpr double NO_TARGET = -1000;
};

} // namespace views::map
