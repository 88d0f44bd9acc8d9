#include "foundation/assets/AssetLoader.h"

#include <utility>

namespace zintar::assets {

void AssetLoader::beginLoad() {
    _loading = true;
    onBeginLoad();
}

void AssetLoader::dispose() {
    _loadedCallback = nullptr;
    _urlLoader.dispose();
    _janitor.cleanup();
    if (const auto asset = std::exchange(_asset, nullptr)) {
        asset->dispose();
    }
}

void AssetLoader::finish(std::any data) {
    _loading = false;
    const auto keepAlive = weak_from_this().lock();
    const auto asset = _asset;
    if (!asset) {
        return;
    }
    asset->set_data(std::move(data));
    _loaded = true;
    // Read only now: a listener of the asset may have disposed the manager.
    if (const auto callback = _loadedCallback) {
        callback(*this);
    }
}

} // namespace zintar::assets
