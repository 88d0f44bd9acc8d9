/*
 * Places one texture twice, the second time flipped, and makes the result swallow touches.
 */
#include "display/controls/MirrorWindow.h"

#include "display/Image.h"
#include "display/controls/SwallowTouches.h"

namespace zintar::display::controls {

MirrorWindow::MirrorWindow(const scene::TexturePtr& texture, double offset) {
    add<Image>(texture);
    const auto mirrored = add<Image>(texture);
    // Flipped, the image extends leftwards from x: at width 100 and offset -1 it covers 199 down
    // to 99.
    mirrored->setX(2 * texture->width() + offset);
    mirrored->setScaleX(-1);
    swallowTouches(*this);
}

} // namespace zintar::display::controls
