#pragma once

#include "controls/game/CautionRail.h"
#include "controls/game/Gear.h"
#include "controls/game/HeightRail.h"
#include "controls/game/Jitter.h"
#include "controls/game/Rail.h"
#include "display/LoadableSprite.h"
#include "platform/Audio.h"
#include "scene/Easing.h"
#include "scene/Tween.h"

#include <functional>

namespace controls {

/// The machinery round the local player's board: a platform whose muzzle turns, gears that roll with every vertical
/// motion, a rolling rail on each side (the left one with height flags), caution bulbs, the panel behind the board and
/// the gear and firing sounds. It drives in from below when the race starts, kicks back at every shot and drives out
/// at the end. It is never shown itself: it builds its pictures into three containers that its board's component
/// places on the race screen.
class Cannon : public display::LoadableSprite {
public:
    static constexpr int ANIMATE_NORMAL = 0;
    static constexpr int ANIMATE_IN = 1;
    static constexpr int ANIMATE_OUT = 2;
    static constexpr int ANIMATE_STOP = 3;
    static constexpr int ANIMATE_FIRE = 4;

    /// Where the assembly waits below the stage before it drives in, and where it parks after driving out.
    static constexpr double WAITING_OFFSET = 400;
    static constexpr double PARKED_OFFSET = 350;
    static constexpr double RECOIL = 5;
    static constexpr double BIG_GEAR_DIAMETER = 106.96;
    /// Rows from the bottom at which the caution bulbs turn yellow.
    static constexpr int WARNING_ROW = 12;

    /// Registers a node with the board's shaker.
    using Shake = std::function<void(const scene::NodePtr&)>;
    using ContainerPtr = std::shared_ptr<scene::Container>;

    /// `cannonPos` is the y of the shot's origin on the board. The three containers belong to the board's component.
    Cannon(const Shake& shake, double simWidth, double rowHeight, double cannonPos, ContainerPtr cannonFront,
           ContainerPtr cannonBack, ContainerPtr rails);
    /// With the board's shaker, which holds the containers weakly.
    Cannon(Jitter& shaker, double simWidth, double rowHeight, double cannonPos, ContainerPtr cannonFront,
           ContainerPtr cannonBack, ContainerPtr rails);

    /// Either ends the gear loop, which would otherwise play on by itself.
    ~Cannon() override;
    void dispose() override;

    /// Once a frame; the rails roll only with `updateRails`.
    void update(double deltaTime, bool updateRails);
    /// A shot: it kicks back if at rest, and sounds in any state.
    void fire();
    /// The board shifted by so many points, down when positive; the rails roll as soon as the cannon is at rest.
    void move(double distance);
    void reset(double cannonAngle, double railPosition = 0);
    /// The lowest occupied row of the board, -1 for none.
    void updateWarning(int row);
    /// The barrel's angle in radians; the small gears turn four times as far.
    void setAngle(double radians);
    double angle() const { return _angle; }
    /// Slides the rails to this far apart and fades the panel between them to `alpha`.
    void railPos(double spaceBetween, double alpha, scene::Easing easing);
    /// Drives up into place in so many seconds, or, for 0, at its multiple of the shift speed.
    void animateIn(double seconds = 0);
    /// A drive-in still under way ends in place at once.
    void arrive();
    void animateOut();
    /// Parks the rails just past the stage's edges, where nothing of them or their flags shows.
    void spreadRails(scene::Easing easing);
    /// Takes 0 to 3; any other state is ignored.
    void setCannonAnimation(int state);
    int cannonAnimation() const { return _state; }
    /// Without the end sound.
    void stopGearSound();
    bool isGearSoundPlaying() const { return _gearLoop != nullptr; }

    /// Whether the last update moved the assembly up or down.
    bool cannonMoved() const { return _cannonMoved; }
    /// Where the mascot stands.
    double cannonPlatformY() const { return _cannonPos + PLATFORM_TOP; }
    /// 0 at rest, positive downwards.
    double offset() const { return _cannonFront->y(); }
    double shiftSpeed() const { return _shiftSpeed; }

    // Null until loaded.
    HeightRail* railLeft() const { return _railLeft.get(); }
    Rail* railRight() const { return _railRight.get(); }
    CautionRail* warningLeft() const { return _warningLeft.get(); }
    CautionRail* warningRight() const { return _warningRight.get(); }
    Gear* gearLeft() const { return _gearLeft.get(); }
    display::Image* panel() const { return _bg.get(); }

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;

private:
    /// The platform's top lies this far below its own y.
    static constexpr double PLATFORM_TOP = 41;

    void buildRails(double stageWidth, double stageHeight);
    void buildBack(double stageWidth);
    void buildFront(double stageWidth);
    void setOffset(double y);
    void driveVertically(double deltaTime);
    void turnGears();
    void playGearLoop(bool gearsMoved);
    void play(const display::SoundAsset<>& sound);

    double _simWidth;
    double _rowHeight;
    double _cannonPos;
    double _shiftSpeed;
    /// Points a second of the present drive-in.
    double _driveInSpeed = 0;
    double _railWidth = 0;
    ContainerPtr _cannonFront;
    ContainerPtr _cannonBack;
    ContainerPtr _rails;

    display::PageAsset _page;
    display::SoundAsset<> _fireSound;
    display::SoundAsset<> _gearMove;
    display::SoundAsset<> _gearMoveStart;
    display::SoundAsset<> _gearMoveEnd;
    display::SoundAsset<> _gearIntro;
    std::shared_ptr<platform::SoundChannel> _gearLoop;

    std::shared_ptr<display::Image> _bg;
    std::shared_ptr<HeightRail> _railLeft;
    std::shared_ptr<Rail> _railRight;
    std::shared_ptr<Gear> _gearLeft;
    std::shared_ptr<Gear> _gearRight;
    std::shared_ptr<display::Image> _smallGearLeft;
    std::shared_ptr<display::Image> _smallGearRight;
    std::shared_ptr<CautionRail> _warningLeft;
    std::shared_ptr<CautionRail> _warningRight;
    std::shared_ptr<display::Image> _muzzle;
    scene::TweenPtr _bgTween;
    scene::TweenPtr _leftTween;
    scene::TweenPtr _rightTween;

    int _state = ANIMATE_STOP;
    double _angle = 0;
    bool _cannonMoved = false;
    bool _built = false;
};

} // namespace controls
