/*
 * Passes a loadable view's two load events on to the hooks; _viewLoaded lets onLoadComplete run
 * once, however often LOAD_COMPLETE reaches the listener.
 */
#include "display/Mediator.h"

#include "display/LoadableSprite.h"

namespace zintar::display {

Mediator::Mediator(scene::Node& view) {
    _janitor.addEventListener(view, LoadableSprite::LOADER_INITIALIZED, this, &Mediator::onLoaderInitialized);
    _janitor.addEventListener(view, LoadableSprite::LOAD_COMPLETE, this, &Mediator::onViewLoaded);
}

void Mediator::onViewLoaded() {
    if (!std::exchange(_viewLoaded, true)) {
        onLoadComplete();
    }
}

} // namespace zintar::display
