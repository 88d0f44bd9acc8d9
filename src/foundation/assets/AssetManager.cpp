/*
 * Keeps one loader for each URI and works through a queue of them, with a limit on how many run at
 * once. A request creates and queues a loader, beginLoad() opens a batch, and a finished loader
 * comes back through onLoaded(), which starts the next and announces the end when no required load
 * is left. The queue holds bare pointers, while _loaders owns the loaders until they are purged or
 * the manager is disposed.
 */
#include "foundation/assets/AssetManager.h"

#include "foundation/util/Error.h"

#include <algorithm>
#include <utility>

namespace zintar::assets {

namespace {

bool isRequired(const AssetLoader* loader) {
    return loader->asset()->required;
}

} // namespace

AssetManager::~AssetManager() {
    dispose();
}

void AssetManager::registerAssetType(const std::string& name, LoaderFactory makeLoader) {
    if (!_loaderTypes.emplace(name, std::move(makeLoader)).second) {
        throw util::Error("Asset type '" + name + "' already exists.");
    }
}

void AssetManager::addFilter(const std::string& type, Filter filter) {
    auto& filters = _filters[type];
    if (!filters) {
        filters = std::make_shared<FilterList>();
    }
    filters->push_back(std::move(filter));
}

std::shared_ptr<Asset> AssetManager::requestAsset(const std::string& uri, bool required) {
    auto known = _loaders.find(uri);
    if (known == _loaders.end()) {
        known = _loaders.emplace(uri, makeLoader(uri)).first;
        _loadQueue.push_back(known->second.get());
    }
    const auto& asset = known->second->asset();
    // A later optional request does not undo an earlier required one.
    asset->required = asset->required || required;
    asset->acquire();
    return asset;
}

std::shared_ptr<AssetLoader> AssetManager::makeLoader(const std::string& uri) {
    const std::size_t colon = uri.find(':');
    if (colon == std::string::npos) {
        throw util::Error("Invalid URI: '" + uri + "'");
    }
    // A semicolon counts only before the first colon, so one inside the path is left alone.
    // "image;a=1:dir/x" gives the type "image", the options "a=1" and the path "dir/x".
    const std::size_t endOfType = std::min(uri.find(';'), colon);
    const std::string type = uri.substr(0, endOfType);
    const auto factory = _loaderTypes.find(type);
    if (factory == _loaderTypes.end()) {
        throw util::Error("Asset type '" + type + "' not found.");
    }

    auto loader = factory->second();
    loader->setURI(uri.substr(colon + 1));
    if (endOfType < colon) {
        loader->setOptions(uri.substr(endOfType + 1, colon - endOfType - 1));
    }
    loader->setLoadedCallback([this](AssetLoader& finished) { onLoaded(finished); });
    // The loader shares the type's list, if there is one by now. The first filter of a type must
    // therefore be added before its assets are requested; later ones reach the loader through the
    // shared list.
    if (const auto filters = _filters.find(type); filters != _filters.end()) {
        loader->urlLoader().setFilters(filters->second);
    }
    _janitor.addEventListener(loader->urlLoader(), URLLoader::IO_ERROR, this, &AssetManager::onIOError);
    return loader;
}

void AssetManager::beginLoad() {
    if (allRequiredAssetsLoaded()) {
        dispatchEvent(LOADING_COMPLETE);
        return;
    }
    _loading = true;
    _batchSize = requiredLoadCount();
    startLoads();
}

double AssetManager::getLoadPercent() const {
    const int remaining = requiredLoadCount();
    // Requests that join a running batch can push the remaining count above _batchSize, and the
    // larger of the two keeps the fraction from going negative. A batch of 4 with 1 left gives
    // 0.75.
    const int total = std::max(_batchSize, remaining);
    return total == 0 ? 1 : static_cast<double>(total - remaining) / total;
}

int AssetManager::requiredLoadCount() const {
    return static_cast<int>(std::ranges::count_if(_loadQueue, isRequired));
}

void AssetManager::purgeUnusedAssets() {
    const auto isUnused = [](const auto& entry) {
        return entry.second->asset()->referenceCount() == 0 && entry.second->loaded();
    };
    // Searched afresh each time, because listeners of a purged asset may request and release others.
    for (auto unused = std::ranges::find_if(_loaders, isUnused); unused != _loaders.end();
         unused = std::ranges::find_if(_loaders, isUnused)) {
        // Taken out of the map before dispose(), which sends LOADED: a listener that requests the
        // same URI then gets a fresh loader and not the dying one.
        const auto loader = std::move(unused->second);
        _loaders.erase(unused);
        _janitor.removeAllEventListeners(loader->urlLoader(), URLLoader::IO_ERROR);
        loader->dispose();
    }
}

void AssetManager::dispose() {
    _loadQueue.clear();
    _loaderTypes.clear();
    _janitor.cleanup();
    // The map is emptied first, so that listeners called by dispose() cannot change the container
    // being walked.
    for (const auto& [uri, loader] : std::exchange(_loaders, {})) {
        loader->dispose();
    }
}

void AssetManager::startLoads() {
    std::ranges::stable_partition(_loadQueue, isRequired);
    while (_startedLoads < std::ssize(_loadQueue) && _startedLoads < _concurrentLoads) {
        // Counted before the load starts, because a load that finishes at once re-enters through
        // onLoaded(), which lowers the count and calls this method again.
        ++_startedLoads;
        (*std::ranges::find_if_not(_loadQueue, &AssetLoader::loading))->beginLoad();
    }
}

void AssetManager::onLoaded(AssetLoader& loader) {
    // A loader leaves the queue when it reports, so a second report finds no entry and throws.
    if (std::erase(_loadQueue, &loader) == 0) {
        throw util::Error("Something has gone awry with the loading");
    }
    --_startedLoads;
    startLoads();
    // Optional loads may go on after the required ones are done; testing this loader keeps them
    // from announcing completion again.
    if (isRequired(&loader) && allRequiredAssetsLoaded()) {
        _loading = false;
        dispatchEvent(LOADING_COMPLETE);
    }
}

void AssetManager::onIOError(const std::string& text) {
    throw util::IOError(text);
}

} // namespace zintar::assets
