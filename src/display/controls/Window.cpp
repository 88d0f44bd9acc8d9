/*
 * Lays the slices out at the requested length, but at least MIN_SIZE, and then makes them swallow
 * touches.
 */
#include "display/controls/Window.h"

#include "display/controls/SwallowTouches.h"

namespace zintar::display::controls {

Window::Window(double size, const scene::TexturePtr& edge, scene::TexturePtr mid, Direction direction)
    : ThreeSlice(edge, std::move(mid), direction) {
    setSize(size);
    swallowTouches(*this);
}

} // namespace zintar::display::controls
