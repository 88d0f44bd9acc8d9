/*
 * Turns a distance rolled into an angle: the position is reduced to a signed fraction of one
 * circumference, and that share of a full turn is added to the base rotation.
 */
#include "controls/game/Gear.h"

#include <cmath>
#include <numbers>

namespace controls {

Gear::Gear(scene::TexturePtr texture, double diameter, double baseRotation)
    : _diameter(diameter),
      _circumference(diameter * std::numbers::pi),
      _baseRotation(baseRotation),
      _gear(add<display::Image>(std::move(texture))) {
    const double radius = _gear->width() / 2;
    _gear->setPivot(radius, radius);
}

void Gear::positionalRotation(double position) {
    const double turns = std::fmod(position, _circumference) / _circumference;
    _gear->setRotation(_baseRotation + turns * 2 * std::numbers::pi);
}

} // namespace controls
