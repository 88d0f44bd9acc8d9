/*
 * Takes a tree of sprites through its load: initializeLoaders starts the loaders, needsLoading
 * tells whether something is still waiting, and loadingComplete runs the build hooks. The walks
 * use snapshots because hooks may change the children, and disposed() is checked after them
 * because a child's hook may have disposed this sprite.
 */
#include "display/LoadableSprite.h"

#include <algorithm>

namespace zintar::display {

namespace {

LoadableSprite* asLoadable(const Children::Entry& child) {
    auto* loadable = dynamic_cast<LoadableSprite*>(child.node);
    return loadable && !loadable->disposed() ? loadable : nullptr;
}

bool isSettled(const zintar::assets::Loader& loader) {
    return loader.isInitialized() && !loader.isLoadQueued();
}

bool isWaiting(const Children::Entry& child) {
    if (const LoadableSprite* loadable = asLoadable(child)) {
        // A sprite waits until loadingComplete() has run for it, even if its loader has settled; a
        // bare loader is judged by its own state.
        return !loadable->isLoaded();
    }
    return child.loader && !isSettled(*child.loader);
}

} // namespace

void LoadableSprite::dispose() {
    _loader.dispose();
    Sprite::dispose();
}

void LoadableSprite::initializeLoaders(zintar::assets::AssetManager& assetManager) {
    for (const Children::Entry& child : children().snapshot()) {
        if (LoadableSprite* loadable = asLoadable(child)) {
            loadable->initializeLoaders(assetManager);
        } else if (child.loader && !child.loader->isInitialized()) {
            child.loader->initialize(assetManager);
        }
    }
    if (disposed() || _loader.isInitialized()) {
        return;
    }
    _loader.initialize(assetManager);
    listen(_loader, zintar::assets::Loader::LOAD_COMPLETE, [this] {
        // A completion that comes before loadingComplete() has set _loaded belongs to the first
        // load and is not passed on.
        if (_loaded) {
            onLaterLoadComplete();
        }
    });
    onLoaderInitialized();
    dispatchEvent(LOADER_INITIALIZED);
}

void LoadableSprite::loadingComplete() {
    for (const Children::Entry& child : children().snapshot()) {
        LoadableSprite* loadable = asLoadable(child);
        // A child added too late for this load has no initialised loader yet; it is skipped, and
        // needsLoading() goes on reporting it.
        if (loadable && isSettled(loadable->_loader)) {
            loadable->loadingComplete();
        }
    }
    if (disposed() || _loaded) {
        return;
    }
    // Set before the hook, so that a nested call of loadingComplete() returns early instead of
    // building the sprite twice.
    _loaded = true;
    onLoadComplete();
    dispatchEvent(LOAD_COMPLETE, *this);
}

bool LoadableSprite::needsLoading() {
    return !disposed() && (!isSettled(_loader) || std::ranges::any_of(children().snapshot(), isWaiting));
}

} // namespace zintar::display
