/*
 * Lays out a rival's small cannon from one atlas and keeps its rails, gears and muzzle in step
 * with the calls it gets. The first setTexture builds the parts into the containers and sets
 * _ready; later ones only exchange pictures. move hands its distance to both rails, update rolls
 * them, and the gears then follow the left rail's position. Nothing asked before the build is kept
 * for later.
 */
#include "controls/game/CannonMini.h"

#include "app/Config.h"
#include "controls/AtlasFrame.h"
#include "models/Models.h"
#include "simulation/config/SimConfig.h"

namespace controls {

namespace {

constexpr double PANEL_X = 11;
constexpr double PANEL_Y = 5;
constexpr double RAIL_INSET = 5;
constexpr double GEAR_INSET = 10;
/// The gears' hubs stand this far below the top of the cannon's back part.
constexpr double GEAR_DROP = 56;
/// The cannon's parts stand this far above the frame's bottom.
constexpr double CANNON_RISE = 63;
constexpr double MUZZLE_Y = 17;

void swap(display::Image& image, scene::TexturePtr texture) {
    image.setTexture(std::move(texture));
    image.fitToTexture();
}

} // namespace

CannonMini::CannonMini(double width, double height, ContainerPtr front, ContainerPtr middle, ContainerPtr back)
    : _width(width), _height(height), _front(std::move(front)), _middle(std::move(middle)), _back(std::move(back)) {}

void CannonMini::setTexture(const scene::TextureAtlas& atlas) {
    if (!_ready) {
        build(atlas);
        return;
    }
    // Positions and pivots stay as build worked them out, so a new atlas needs frames of the same
    // sizes for the parts to stay centred.
    swap(*_backPart, requireFrame(atlas, "cannon_back"));
    swap(*_middlePart, requireFrame(atlas, "cannon_mid"));
    swap(*_frontPart, requireFrame(atlas, "cannon_front"));
    swap(*_muzzle, requireFrame(atlas, "cannon_muzzle"));
    swap(*_topBar, requireFrame(atlas, "profile_bar"));
    swap(*_bottomBar, requireFrame(atlas, "profile_bar"));
    _railLeft->resetTextures(requireFrame(atlas, "rail_small"));
    _railRight->resetTextures(requireFrame(atlas, "rail_small"));
}

void CannonMini::build(const scene::TextureAtlas& atlas) {
    const auto panel = addTo<display::Image>(*_back, requireFrame(atlas, "sim_bg"));
    panel->setPosition(PANEL_X, PANEL_Y);
    panel->setSize(_width - 20, _height - 10);

    // The small board is drawn at half size, so its rails roll at half speed.
    const double railSpeed = app::Config::getSimShiftSpeed(models::Models::simConfig().rowHeight()) / 2.0;
    _railLeft = addTo<Rail>(*_back, requireFrame(atlas, "rail_small"), railSpeed);
    _railLeft->setX(RAIL_INSET);
    _railRight = addTo<Rail>(*_back, requireFrame(atlas, "rail_small"), railSpeed);
    _railRight->setScaleX(-1);
    // Mirrored, the rail reaches left from its x: in a frame 200 wide the rails begin at 5 and 195
    // and both extend inwards.
    _railRight->setX(_width - RAIL_INSET);

    const double cannonY = _height - CANNON_RISE;
    const scene::TexturePtr backTexture = requireFrame(atlas, "cannon_back");
    const double partX = (_width - backTexture->width()) / 2;

    _gearLeft = addTo<Gear>(*_back, requireFrame(atlas, "gear_big_small"), GEAR_DIAMETER);
    _gearRight = addTo<Gear>(*_back, requireFrame(atlas, "gear_big_small"), GEAR_DIAMETER);
    _gearRight->setScaleX(-1);
    // Measured on the left gear, which is not mirrored. With a gear of 50 in a frame of 200 the
    // gears stand at 35 and 165.
    const double gearX = _gearLeft->width() / 2 + GEAR_INSET;
    _gearLeft->setPosition(gearX, cannonY + GEAR_DROP);
    _gearRight->setPosition(_width - gearX, cannonY + GEAR_DROP);

    _backPart = addTo<display::Image>(*_back, backTexture);
    _backPart->setPosition(partX, cannonY);
    _middlePart = addTo<display::Image>(*_back, requireFrame(atlas, "cannon_mid"));
    _middlePart->setPosition((_width - _middlePart->width()) / 2, cannonY);

    const auto holder = addTo<display::Sprite>(*_front);
    holder->setPosition(_width / 2, cannonY);
    _muzzle = holder->add<display::Image>(requireFrame(atlas, "cannon_muzzle"));
    // The muzzle turns about this pivot, which MUZZLE_Y puts 17 below cannonY: in a frame 300
    // high, at 254.
    _muzzle->setPivot(_muzzle->width() / 2, MUZZLE_PIVOT_Y);
    _muzzle->setY(MUZZLE_Y);

    _frontPart = addTo<display::Image>(*_front, requireFrame(atlas, "cannon_front"));
    // Shares the x that centres the back part, so the left edges of the two meet.
    _frontPart->setPosition(partX, cannonY);

    _topBar = addTo<display::Image>(*_front, requireFrame(atlas, "profile_bar"));
    _bottomBar = addTo<display::Image>(*_front, requireFrame(atlas, "profile_bar"));
    _bottomBar->setScaleY(-1);
    // Flipped, the bar reaches up from its y, so standing on the frame's lower edge keeps it
    // inside.
    _bottomBar->setY(_height);
    _ready = true;
}

void CannonMini::update(double deltaTime) {
    if (!_ready) {
        return;
    }
    _railLeft->update(deltaTime);
    _railRight->update(deltaTime);
    // The rails have to be updated first, or the gears would lag a frame behind. With no vertical
    // motion here, the rail's position alone turns them.
    _gearLeft->positionalRotation(-_railLeft->position());
    _gearRight->positionalRotation(-_railLeft->position());
}

void CannonMini::move(double distance, double /*time*/) {
    if (_ready) {
        _railLeft->move(distance);
        _railRight->move(distance);
    }
}

void CannonMini::reset() {
    if (_ready) {
        _railLeft->reset(0);
        _railRight->reset(0);
    }
}

void CannonMini::setAngle(double radians) {
    if (_ready) {
        _muzzle->setRotation(radians);
    }
}

} // namespace controls
