#include "display/Children.h"

#include "scene/Engine.h"

#include <utility>

namespace zintar::display {

void Children::remove(const std::shared_ptr<const void>& child) {
    // By owner, since pointers to different bases of one object need not be equal.
    std::erase_if(_entries, [&](const Entry& entry) {
        return !entry.object.owner_before(child) && !child.owner_before(entry.object);
    });
}

void Children::disposeAll() {
    for (Entry& entry : std::exchange(_entries, {})) {
        entry.dispose(entry.object.get());
        scene::Engine::keepUntilFrameEnd(std::move(entry.object));
    }
}

} // namespace zintar::display
