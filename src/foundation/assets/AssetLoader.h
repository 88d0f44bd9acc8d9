#pragma once

#include "foundation/assets/Asset.h"
#include "foundation/assets/URLLoader.h"
#include "foundation/janitor/Janitor.h"

#include <functional>
#include <memory>
#include <string>

namespace zintar::assets {

/// Turns the files of one asset into its data. There is a subclass for each type of asset.
class AssetLoader : public std::enable_shared_from_this<AssetLoader> {
public:
    virtual ~AssetLoader() = default;

    void setURI(std::string path) { _uri = std::move(path); }
    void setOptions(std::string text) { _options = std::move(text); }
    void setLoadedCallback(std::function<void(AssetLoader&)> callback) { _loadedCallback = std::move(callback); }

    void beginLoad();
    virtual void dispose();

    const std::string& uri() const { return _uri; }
    const std::string& options() const { return _options; }
    bool loading() const { return _loading; }
    bool loaded() const { return _loaded; }
    /// Null once disposed.
    const std::shared_ptr<Asset>& asset() const { return _asset; }
    URLLoader& urlLoader() { return _urlLoader; }

protected:
    /// Starts the fetch.
    virtual void onBeginLoad() {}

    /// Ends the load. Users read the result back as `asset->data<T>()`, with this same T.
    template <class T>
    void finishLoad(std::shared_ptr<T> data) {
        finish(std::move(data));
    }

    janitor::Janitor& janitor() { return _janitor; }

private:
    void finish(std::any data);

    URLLoader _urlLoader;
    std::shared_ptr<Asset> _asset = std::make_shared<Asset>();
    std::string _uri;
    std::string _options;
    bool _loading = false;
    bool _loaded = false;
    std::function<void(AssetLoader&)> _loadedCallback;
    janitor::Janitor _janitor;
};

} // namespace zintar::assets
