/*
 * Draws the shapes straight into a bitmap, one board unit to a pixel, with coordinates converted
 * to whole numbers.
 */
#include "simulation/debug/DebugObject.h"

#include "foundation/util/Numbers.h"
#include "simulation/SimVector.h"

namespace simulation {

using zintar::util::BitmapUtil;
using zintar::util::toInt;

void DebugLine::draw(platform::Bitmap& bmpData) const {
    BitmapUtil::rasterizeLine(bmpData, toInt(_x0), toInt(_y0), toInt(_x1), toInt(_y1), _colour);
}

void DebugPoint::draw(platform::Bitmap& bmpData) const {
    for (int y = toInt(_y - _radius); y < toInt(_y + _radius); ++y) {
        for (int x = toInt(_x - _radius); x < toInt(_x + _radius); ++x) {
            const SimVector offset{x - _x, y - _y};
            // Squared lengths spare a root: for radius 2 at (5, 5), pixel (4, 4) gives 2 and is
            // drawn, while (3, 3) gives 8 and is not.
            if (offset.dot(offset) <= _radius * _radius) {
                BitmapUtil::rasterizeLine(bmpData, x, y, x, y, _colour);
            }
        }
    }
}

} // namespace simulation
