/*
 * Builds the local cannon's pictures into three containers and moves them as a small state
 * machine. Loading requests the atlas page and the sounds, then builds the parts and leaves the
 * assembly stopped below the stage. animateIn starts the drive-in and update carries it on frame
 * by frame to rest, where fire can start a recoil that returns to rest. The rails roll only at
 * rest, while the big gears turn with the rails and with vertical motion alike. railPos slides
 * rails and panel sideways by tweens, whatever the state. _built guards the parts, which are null
 * until loading has finished.
 */
#include "controls/game/Cannon.h"

#include "app/Config.h"
#include "shell/SoundProxy.h"

#include <algorithm>

namespace controls {

namespace {

/// How much faster than a board's shift the assembly drives in, out and back from a recoil.
constexpr double DRIVE_IN_SPEED = 1.5;
constexpr double DRIVE_OUT_SPEED = 3;
constexpr double RECOIL_SPEED = 0.2;
/// The big gears' teeth meet the rail this far below the shot's origin.
constexpr double GEAR_CONTACT = 84;
constexpr double SMALL_GEAR_RATIO = 4;

/// Gives a picture its mirror image about its own origin, so that it covers x - width to x. A mirrored sprite of a
/// fixed size reports a negative width, so widths are taken before.
void mirror(scene::Node& node) {
    node.setScaleX(-node.scaleX());
}

} // namespace

Cannon::Cannon(const Shake& shake, double simWidth, double rowHeight, double cannonPos, ContainerPtr cannonFront,
               ContainerPtr cannonBack, ContainerPtr rails)
    : _simWidth(simWidth),
      _rowHeight(rowHeight),
      _cannonPos(cannonPos),
      _shiftSpeed(app::Config::getSimShiftSpeed(rowHeight)),
      _cannonFront(std::move(cannonFront)),
      _cannonBack(std::move(cannonBack)),
      _rails(std::move(rails)) {
    // The parameters have been moved from by now, so the members are registered. `shake` is not
    // stored, so what it captures by reference need only outlive this constructor.
    shake(_rails);
    shake(_cannonFront);
    shake(_cannonBack);
}

Cannon::Cannon(Jitter& shaker, double simWidth, double rowHeight, double cannonPos, ContainerPtr cannonFront,
               ContainerPtr cannonBack, ContainerPtr rails)
    : Cannon([&shaker](const scene::NodePtr& node) { shaker.addObject(node); }, simWidth, rowHeight, cannonPos,
             std::move(cannonFront), std::move(cannonBack), std::move(rails)) {}

Cannon::~Cannon() {
    stopGearSound();
}

void Cannon::dispose() {
    // Its board's component may still call it in the frame that ends it; a disposed cannon stays silent and still.
    _built = false;
    stopGearSound();
    LoadableSprite::dispose();
}

void Cannon::onLoaderInitialized() {
    const app::ConfigNode sounds = app::Config::at("sounds");
    _page = requestPage(app::Config::at("textures.sim").text());
    _fireSound = requestSound(sounds["cannon_fire"].text());
    _gearMove = requestSound(sounds["gear_move"].text());
    _gearMoveStart = requestSound(sounds["gear_move_start"].text());
    _gearMoveEnd = requestSound(sounds["gear_move_end"].text());
    _gearIntro = requestSound(sounds["gear_intro"].text());
}

void Cannon::onLoadComplete() {
    const double stageWidth = app::Config::stageWidth();
    buildRails(stageWidth, app::Config::stageHeight());
    buildBack(stageWidth);
    buildFront(stageWidth);
    // Offset and state are set here whatever was asked before, so a drive-in has to start after
    // loading.
    setOffset(WAITING_OFFSET);
    _state = ANIMATE_STOP;
    // Comes last: from here on the other methods dereference the parts built above.
    _built = true;
}

void Cannon::buildRails(double stageWidth, double stageHeight) {
    _bg = addTo<display::Image>(*_rails, _page[app::Config::isPortraitMode() ? "sim_bg_light" : "sim_bg"]);
    _bg->setAlpha(0);
    _bg->setSize(_simWidth + 110, stageHeight);

    _railLeft = addTo<HeightRail>(*_rails, *_page, _shiftSpeed, stageWidth);
    _railLeft->setRowHeight(_rowHeight);
    _railLeft->setX(-_railLeft->width());

    // Each rail starts just off its edge of the stage.
    _railRight = addTo<Rail>(*_rails, _page["rail"], _shiftSpeed);
    _railWidth = _railRight->width();
    mirror(*_railRight);
    _railRight->setX(stageWidth + _railWidth);
}

void Cannon::buildBack(double stageWidth) {
    const scene::TexturePtr platform = _page["cannon_platform"];
    const double platformX = (stageWidth - platform->width()) / 2;
    const double platformY = _cannonPos - 37;

    const auto back = addTo<display::Image>(*_cannonBack, _page["cannon_back"]);
    back->setPosition(platformX, platformY);

    _gearLeft = addTo<Gear>(*_cannonBack, _page["gear_big"], BIG_GEAR_DIAMETER);
    _gearRight = addTo<Gear>(*_cannonBack, _page["gear_big"], BIG_GEAR_DIAMETER);
    mirror(*_gearRight);
    const double gearWidth = _page["gear_big"]->width();
    _gearLeft->setPosition((stageWidth - _simWidth + gearWidth) / 2 - 12, _cannonPos + 79);
    _gearRight->setPosition((stageWidth + _simWidth - gearWidth) / 2 + 12, _cannonPos + 79);

    _smallGearLeft = addTo<display::Image>(*_cannonBack, _page["gear_small"]);
    _smallGearRight = addTo<display::Image>(*_cannonBack, _page["gear_small"]);
    // The pivots go to the centres while both widths are still positive, before the right gear is
    // mirrored.
    for (display::Image* gear : {_smallGearLeft.get(), _smallGearRight.get()}) {
        gear->setPivot(gear->width() / 2, gear->height() / 2);
    }
    mirror(*_smallGearRight);
    _smallGearLeft->setPosition(stageWidth / 2 - 100, _cannonPos + 80);
    _smallGearRight->setPosition(stageWidth / 2 + 100, _cannonPos + 80);

    const auto base = addTo<display::Image>(*_cannonBack, platform);
    base->setPosition(platformX, platformY);
}

void Cannon::buildFront(double stageWidth) {
    const double boardLeft = (stageWidth - _simWidth) / 2;
    const double boardRight = (stageWidth + _simWidth) / 2;

    const auto fill = addTo<display::Image>(*_cannonFront, _page["cannon_warning_fill"]);
    fill->setPosition(boardLeft, _cannonPos - 163);
    fill->setWidth(_simWidth);

    // The bars overlap the board's edges by 2 points, mirror images of each other.
    _warningLeft = addTo<CautionRail>(*_cannonFront, *_page, stageWidth);
    _warningLeft->setPosition(boardLeft - _warningLeft->width() + 2, _cannonPos - 165);
    _warningRight = addTo<CautionRail>(*_cannonFront, *_page, stageWidth);
    const double barWidth = _warningRight->width();
    mirror(*_warningRight);
    _warningRight->setPosition(boardRight + barWidth - 2, _cannonPos - 165);

    const auto holder = addTo<display::Sprite>(*_cannonFront);
    holder->setPosition(stageWidth / 2, _cannonPos - 37);
    _muzzle = holder->add<display::Image>(_page["cannon_muzzle"]);
    // The pivot lands at 35 within the holder, so the muzzle turns about a point 2 above
    // _cannonPos: for 600 the holder stands at 563 and the pivot at 598.
    _muzzle->setPivot(_muzzle->width() / 2, 37);
    _muzzle->setY(35);

    const auto muzzleBase = addTo<display::Image>(*_cannonFront, _page["cannon_muzzle_base"]);
    muzzleBase->setPosition((stageWidth - muzzleBase->width()) / 2, _cannonPos - 37);
}

void Cannon::update(double deltaTime, bool updateRails) {
    if (!_built) {
        return;
    }
    _cannonMoved = false;
    bool gearsMoved = false;
    _warningLeft->update();
    _warningRight->update();

    if (_state == ANIMATE_NORMAL && updateRails) {
        _railLeft->update(deltaTime);
        _railRight->update(deltaTime);
        if (_railLeft->isMoving()) {
            // Red lasts beyond the roll: in this class only updateWarning sets another colour.
            _warningLeft->setColor(CautionRail::BULB_RED);
            _warningRight->setColor(CautionRail::BULB_RED);
            gearsMoved = true;
        }
    } else if (_state == ANIMATE_IN || _state == ANIMATE_OUT || _state == ANIMATE_FIRE) {
        // A recoil alone neither starts the gear loop nor keeps it going.
        gearsMoved = _state != ANIMATE_FIRE;
        // Runs after gearsMoved is set, because it may change _state to ANIMATE_NORMAL. Tested
        // afterwards, the last frame of a recoil would pass for a gear motion and start the loop.
        driveVertically(deltaTime);
    }
    if (gearsMoved || _cannonMoved) {
        turnGears();
    }
    playGearLoop(gearsMoved);
}

// Overshoot is cut off at the end position. At a shift speed of 100 and a frame of 0.02 seconds,
// driving out adds 6 points, so 348 becomes 354, is held to 350 and stops.
void Cannon::driveVertically(double deltaTime) {
    const double step = deltaTime * _shiftSpeed;
    double y = offset();
    if (_state == ANIMATE_IN) {
        y -= deltaTime * _driveInSpeed;
        if (y <= 0) {
            y = 0;
            _state = ANIMATE_NORMAL;
        }
    } else if (_state == ANIMATE_OUT) {
        y += DRIVE_OUT_SPEED * step;
        if (y >= PARKED_OFFSET) {
            y = PARKED_OFFSET;
            _state = ANIMATE_STOP;
        }
    } else {
        y -= RECOIL_SPEED * step;
        if (y <= 0) {
            y = 0;
            _state = ANIMATE_NORMAL;
        }
    }
    setOffset(y);
    _cannonMoved = true;
}

void Cannon::turnGears() {
    // Lowering the assembly by 10 points and rolling the left rail by -10 change this sum alike,
    // so one formula serves both motions. The right gear can use it too, as both rails get the
    // same distances.
    const double position = offset() - _cannonPos - _railLeft->position() + GEAR_CONTACT;
    _gearLeft->positionalRotation(position);
    _gearRight->positionalRotation(position);
}

void Cannon::playGearLoop(bool gearsMoved) {
    if (gearsMoved && !_gearLoop && _gearMove) {
        _gearLoop = _gearMove->play(0, app::SoundProxy::FOREVER);
    } else if (!gearsMoved && _gearLoop) {
        stopGearSound();
        play(_gearMoveEnd);
    }
}

void Cannon::play(const display::SoundAsset<>& sound) {
    if (sound) {
        sound->play();
    }
}

// The two containers move together, and offset() reads the front one back, so no separate field
// has to be kept in step. The rails stay where they are.
void Cannon::setOffset(double y) {
    _cannonFront->setY(y);
    _cannonBack->setY(y);
}

void Cannon::fire() {
    // A shot during a recoil or a drive leaves the motion alone; setting the offset to RECOIL then
    // would make a half-finished drive-in jump almost into place.
    if (_built && _state == ANIMATE_NORMAL) {
        setOffset(RECOIL);
        _state = ANIMATE_FIRE;
    }
    play(_fireSound);
}

void Cannon::move(double distance) {
    play(_gearMoveStart);
    if (_built) {
        _railLeft->move(distance);
        _railRight->move(distance);
    }
}

void Cannon::reset(double cannonAngle, double railPosition) {
    setAngle(cannonAngle);
    if (_built) {
        _railLeft->reset(railPosition);
        _railRight->reset(railPosition);
    }
}

void Cannon::updateWarning(int row) {
    if (!_built) {
        return;
    }
    const int colour = row >= WARNING_ROW ? CautionRail::BULB_YELLOW : CautionRail::BULB_GREEN;
    _warningLeft->setColor(colour);
    _warningRight->setColor(colour);
}

void Cannon::setAngle(double radians) {
    _angle = radians;
    if (_built) {
        _muzzle->setRotation(radians);
        _smallGearLeft->setRotation(-SMALL_GEAR_RATIO * radians);
        _smallGearRight->setRotation(SMALL_GEAR_RATIO * radians);
    }
}

void Cannon::railPos(double spaceBetween, double alpha, scene::Easing easing) {
    if (!_built) {
        return;
    }
    const double stageWidth = app::Config::stageWidth();
    const double time = app::Config::at("animation.screen.game.railInOut").number();
    // The panel is first put between the rails as they stand now, so its slide starts where theirs
    // does even when an earlier one was cut short.
    _bg->setX(_railLeft->x() + 8);
    _bg->setWidth(_railRight->x() - _railLeft->x() - 16);
    tween(_bgTween, *_bg, time, easing)
        .animate(scene::property::X, (stageWidth - spaceBetween - 8) / 2)
        .animate(scene::property::WIDTH, spaceBetween + 16)
        .fadeTo(alpha);
    tween(_leftTween, *_railLeft, time, easing).moveTo((stageWidth - spaceBetween) / 2 - _railLeft->width(), 0);
    // Uses the width stored before mirroring. For a stage of 800, a gap of 400 and a rail of 30
    // the target is 630, and the rail covers 600 to 630.
    tween(_rightTween, *_railRight, time, easing).moveTo((stageWidth + spaceBetween) / 2 + _railWidth, 0);
}

void Cannon::animateIn(double seconds) {
    if (app::Config::at("animation.screen.game.simIn").number() > 0) {
        play(_gearIntro);
    }
    // Two seconds give 200 points a second over the 400 points; zero or less takes the fixed
    // multiple and so avoids a division by zero.
    _driveInSpeed = seconds > 0 ? WAITING_OFFSET / seconds : DRIVE_IN_SPEED * _shiftSpeed;
    _state = ANIMATE_IN;
    // Starts from 400 even if the last drive-out parked at 350, as the speed was worked out for
    // the full way.
    setOffset(WAITING_OFFSET);
    railPos(_simWidth, 1, scene::ease::out);
}

// Does nothing unless a drive-in is under way. The gear loop is left to the next update, which
// stops it with its end sound unless the rails are rolling by then.
void Cannon::arrive() {
    if (!_built || _state != ANIMATE_IN) {
        return;
    }
    setOffset(0);
    _state = ANIMATE_NORMAL;
    _cannonMoved = true;
    turnGears();
}

// Only the rails leave here; the drive down is started separately, by setCannonAnimation with
// ANIMATE_OUT.
void Cannon::animateOut() {
    spreadRails(scene::ease::in);
}

void Cannon::spreadRails(scene::Easing easing) {
    railPos(app::Config::stageWidth(), 0, easing);
}

void Cannon::setCannonAnimation(int state) {
    // ANIMATE_FIRE is refused since a recoil also needs the offset that fire() sets.
    if (state >= ANIMATE_NORMAL && state <= ANIMATE_STOP) {
        _state = state;
    }
}

void Cannon::stopGearSound() {
    // The member is emptied before the stop, so a second call, as when the destructor follows
    // dispose, finds nothing to stop.
    if (const auto loop = std::exchange(_gearLoop, nullptr)) {
        loop->stop();
    }
}

} // namespace controls
