/*
 * Shapes a quad into a shaded wedge between two directions that meet at the origin. readConfig
 * sets the length limit, the colour and the corner opacities, setupArc stores the two directions,
 * and setLength places the corners. setupArc moves no corner by itself, so a setLength call has to
 * follow it.
 */
#include "controls/sim/AimArc.h"

#include "foundation/util/Error.h"

namespace controls::sim {

AimArc::AimArc() : scene::Quad(0, 0) {
    setTouchable(false);
}

void AimArc::readConfig(const zintar::config::ConfigNode& block) {
    _maxLength = block["max_length"].number();
    const std::vector<int> colour = block["colour"].integers();
    if (colour.size() != 3) {
        throw zintar::util::Error(block["colour"].path() + ": red, green and blue expected");
    }
    // Red ends up in the high byte and blue in the low one: 255, 128, 0 gives 0xFF8000.
    setColour(static_cast<scene::Colour>(colour[0] << 16 | colour[1] << 8 | colour[2]));
    const std::vector<double> alphas = block["vertex_alpha"].numbers();
    if (alphas.size() != 4) {
        throw zintar::util::Error(block["vertex_alpha"].path() + ": four opacities expected");
    }
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        corner(i).alpha = alphas[i];
    }
    _arrangement = block["vertex_arrangement"].integer();
}

void AimArc::setupArc(simulation::SimVector aimDir, simulation::SimVector barrelDir) {
    _aimDir = aimDir;
    _barrelDir = barrelDir;
    // New directions need new corners even at an unchanged length.
    _length = -1;
}

void AimArc::setLength(double length) {
    if (length == _length) {
        return;
    }
    _length = length;
    const simulation::SimVector a = _aimDir * length;
    const simulation::SimVector c = _barrelDir * length;
    const scene::Point origin;
    if (_arrangement == 0) {
        // Two triangles, 0-1-2 and 1-3-2, split at the middle of the chord, so that each corner's opacity shades it.
        corner(2).position = origin;
        corner(0).position = {a.x, a.y};
        corner(3).position = {c.x, c.y};
        corner(1).position = {(a.x + c.x) / 2, (a.y + c.y) / 2};
    } else {
        // With corners 0 and 1 both on the origin, triangle 0-1-2 has no area and 1-3-2 fills the
        // whole wedge, so the opacity of corner 0 has no effect here.
        corner(0).position = origin;
        corner(1).position = origin;
        corner(2).position = {c.x, c.y};
        corner(3).position = {a.x, a.y};
    }
}

} // namespace controls::sim
