#pragma once

#include "controls/game/Gear.h"
#include "controls/game/Rail.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "scene/TextureAtlas.h"

namespace controls {

/// The reduced machinery of a rival's small board: a turning muzzle, rolling rails, two gears and a bar above and
/// below, all from that rival's small atlas. It has no sounds and no motion of its own, and ignores every call until
/// its first texture.
class CannonMini : public display::Sprite {
public:
    static constexpr double GEAR_DIAMETER = 53.48;
    static constexpr double MUZZLE_PIVOT_Y = 18;

    using ContainerPtr = std::shared_ptr<scene::Container>;

    /// The size is the board frame's, whose three layers take the pictures.
    CannonMini(double width, double height, ContainerPtr front, ContainerPtr middle, ContainerPtr back);

    /// Builds at the first call; later ones swap the pictures of the parts, bars and rail tiles.
    void setTexture(const scene::TextureAtlas& atlas);
    bool ready() const { return _ready; }

    void update(double deltaTime);
    /// The time is not used: the rails roll at their own speed.
    void move(double distance, double time = 0);
    void reset();
    void setAngle(double radians);
    /// A small cannon neither kicks back nor sounds.
    void fire() {}

    // Null until ready.
    Rail* railLeft() const { return _railLeft.get(); }
    Rail* railRight() const { return _railRight.get(); }
    Gear* gearLeft() const { return _gearLeft.get(); }
    display::Image* muzzle() const { return _muzzle.get(); }

private:
    void build(const scene::TextureAtlas& atlas);

    double _width;
    double _height;
    ContainerPtr _front;
    ContainerPtr _middle;
    ContainerPtr _back;
    bool _ready = false;

    std::shared_ptr<Rail> _railLeft;
    std::shared_ptr<Rail> _railRight;
    std::shared_ptr<Gear> _gearLeft;
    std::shared_ptr<Gear> _gearRight;
    std::shared_ptr<display::Image> _backPart;
    std::shared_ptr<display::Image> _middlePart;
    std::shared_ptr<display::Image> _frontPart;
    std::shared_ptr<display::Image> _muzzle;
    std::shared_ptr<display::Image> _topBar;
    std::shared_ptr<display::Image> _bottomBar;
};

} // namespace controls
