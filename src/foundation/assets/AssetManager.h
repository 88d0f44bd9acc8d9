#pragma once

#include "foundation/assets/AssetLoader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zintar::assets {

/// The registry of assets and their loading queue. An asset is named by a URI: "type:path" or "type;options:path".
class AssetManager : public events::EventDispatcher {
public:
    using LoaderFactory = std::function<std::shared_ptr<AssetLoader>()>;

    /// No required asset is left in the queue.
    static constexpr events::EventType<> LOADING_COMPLETE{"loading_complete"};

    ~AssetManager() override;

    void registerAssetType(const std::string& name, LoaderFactory makeLoader);

    template <class LoaderClass>
    void registerAssetType(const std::string& name) {
        registerAssetType(name, [] { return std::make_shared<LoaderClass>(); });
    }

    void addFilter(const std::string& type, Filter filter);
    void setConcurrentLoads(int count) { _concurrentLoads = count; }

    /// Takes a reference, which the caller releases. Nothing is fetched before a batch begins.
    std::shared_ptr<Asset> requestAsset(const std::string& uri, bool required = true);

    /// Starts the queue, required assets first. With none required, the batch is complete at once.
    void beginLoad();

    /// The finished fraction of the batch's required loads, from 0 to 1.
    double getLoadPercent() const;
    int requiredLoadCount() const;
    bool allRequiredAssetsLoaded() const { return requiredLoadCount() == 0; }
    bool allLoaded() const { return !_loading && _loadQueue.empty(); }
    /// A batch is under way: what is requested now joins it.
    bool isLoading() const { return _loading; }
    std::size_t assetCount() const { return _loaders.size(); }

    void update(double /*delta*/) { purgeUnusedAssets(); }
    void purgeUnusedAssets();

    void dispose();

private:
    std::shared_ptr<AssetLoader> makeLoader(const std::string& uri);
    void startLoads();
    void onLoaded(AssetLoader& loader);
    void onIOError(const std::string& text);

    std::map<std::string, std::shared_ptr<AssetLoader>> _loaders;
    std::map<std::string, LoaderFactory> _loaderTypes;
    std::map<std::string, std::shared_ptr<FilterList>> _filters;
    std::vector<AssetLoader*> _loadQueue;
    bool _loading = false;
    int _batchSize = 0;
    int _startedLoads = 0;
    int _concurrentLoads = 1;
    janitor::Janitor _janitor;
};

} // namespace zintar::assets
