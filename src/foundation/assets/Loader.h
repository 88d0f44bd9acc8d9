#pragma once

#include "foundation/assets/AssetManager.h"

namespace zintar::assets {

/// An owner's requester of assets: it holds one reference to each, and says when all of them have arrived.
class Loader : public events::EventDispatcher {
public:
    static constexpr events::EventType<> INITIALIZED{"initialized"};
    static constexpr events::EventType<> LOAD_COMPLETE{"load_complete"};

    void initialize(AssetManager& assetManager);
    bool isInitialized() const { return _assetManager != nullptr; }

    /// Even an asset that is loaded already counts as arrived only when the manager next completes a batch.
    std::shared_ptr<Asset> requestAsset(const std::string& uri);
    void releaseAsset(const Asset& asset) { _janitor.releaseAsset(asset); }

    bool isLoadQueued() const { return _loadQueued; }
    /// Begins the manager's batch for what was requested, unless one is under way, which takes the requests in.
    void beginLoad();
    std::size_t assetCount() const { return _janitor.assets().size(); }

    /// Releases every asset.
    virtual void dispose();

protected:
    virtual void onInitialized() {}
    virtual void onLoadComplete() {}

private:
    void onLoadingComplete();

    AssetManager* _assetManager = nullptr;
    bool _loadQueued = false;
    janitor::Janitor _janitor;
};

/// Something that loads through a Loader of its own.
class IHasLoader {
public:
    virtual ~IHasLoader() = default;

    virtual void onLoaderInitialized() = 0;
    virtual Loader& getLoader() = 0;
    virtual void dispose() = 0;
};

} // namespace zintar::assets
