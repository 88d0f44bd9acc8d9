#pragma once

#include "display/AssetRef.h"
#include "display/Sprite.h"
#include "foundation/assets/Loader.h"

namespace zintar::display {

/// A sprite that asks for its assets in onLoaderInitialized and builds itself in onLoadComplete.
///
/// The screen manager drives the load. It reaches the loadable sprites and bare loaders that a screen owns, and those
/// that they own in turn, but never enters a plain Sprite.
class LoadableSprite : public Sprite {
public:
    static constexpr events::EventType<> LOADER_INITIALIZED{"loader_initialized"};
    static constexpr events::EventType<LoadableSprite&> LOAD_COMPLETE{"load_complete"};

    void dispose() override;

    // The passes. Each deals with the children first, and repeating one touches only what is new.

    void initializeLoaders(zintar::assets::AssetManager& assetManager);
    void loadingComplete();
    bool needsLoading();

    /// True from onLoadComplete on, even while later requests are under way.
    bool isLoaded() const { return _loaded; }

    // Requests are allowed from onLoaderInitialized on, and are held until the sprite is disposed.

    std::shared_ptr<zintar::assets::Asset> requestAsset(const std::string& uri) { return _loader.requestAsset(uri); }
    void releaseAsset(const zintar::assets::Asset& asset) { _loader.releaseAsset(asset); }

    PageAsset requestPage(const std::string& path) { return request<PageAsset>("texturepage:" + path); }
    /// A page whose regions wrap.
    PageAsset requestRepeatingPage(const std::string& path) { return request<PageAsset>("texturepage;r:" + path); }
    TextureAsset requestTexture(const std::string& path) { return request<TextureAsset>("texture:" + path); }
    /// Loads what was requested after the sprite had loaded, which no screen's load would begin. It arrives between
    /// frames, in onLaterLoadComplete.
    void loadLaterRequests() { _loader.beginLoad(); }

    template <class SoundClass = sound::Sound>
    SoundAsset<SoundClass> requestSound(const std::string& path) {
        return request<SoundAsset<SoundClass>>("sound:" + path);
    }

protected:
    virtual void onLoaderInitialized() {}
    virtual void onLoadComplete() {}
    /// Everything requested after onLoadComplete has arrived.
    virtual void onLaterLoadComplete() {}

private:
    template <class Ref>
    Ref request(const std::string& uri) {
        return Ref(requestAsset(uri), uri);
    }

    zintar::assets::Loader _loader;
    bool _loaded = false;
};

} // namespace zintar::display
