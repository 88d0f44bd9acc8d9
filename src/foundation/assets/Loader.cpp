/*
 * Ties one owner's requests to the batches of a shared manager. A request needs initialize() first
 * and marks the loader as queued; the manager's completion event then leads to onLoadComplete()
 * and LOAD_COMPLETE.
 */
#include "foundation/assets/Loader.h"

#include "foundation/util/Error.h"

#include <algorithm>

namespace zintar::assets {

void Loader::initialize(AssetManager& assetManager) {
    _assetManager = &assetManager;
    onInitialized();
    dispatchEvent(INITIALIZED);
}

std::shared_ptr<Asset> Loader::requestAsset(const std::string& uri) {
    if (!isInitialized()) {
        throw util::Error("Asset '" + uri + "' was requested from a loader that is not initialized");
    }
    _janitor.addEventListener(*_assetManager, AssetManager::LOADING_COMPLETE, this, &Loader::onLoadingComplete);
    _loadQueued = true;
    return _janitor.requestAsset(*_assetManager, uri);
}

void Loader::beginLoad() {
    if (_assetManager && _loadQueued && !_assetManager->isLoading()) {
        _assetManager->beginLoad();
    }
}

void Loader::dispose() {
    _assetManager = nullptr;
    _janitor.cleanup();
}

void Loader::onLoadingComplete() {
    const auto hasArrived = [](const auto& entry) { return entry.second->loaded(); };
    // The manager also completes batches for other users, so the event is ignored while nothing is
    // queued here or some asset has yet to arrive.
    if (!_loadQueued || !std::ranges::all_of(_janitor.assets(), hasArrived)) {
        return;
    }
    // Cleared before the hook runs, so that requests made inside it stay queued.
    _loadQueued = false;
    const auto alive = _janitor.lifetime();
    onLoadComplete();
    // onLoadComplete() may have ended this loader's lifetime, and then no member may be touched.
    if (!alive.expired()) {
        dispatchEvent(LOAD_COMPLETE);
    }
}

} // namespace zintar::assets
