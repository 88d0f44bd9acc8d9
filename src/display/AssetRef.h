#pragma once

#include "foundation/assets/Asset.h"
#include "foundation/sound/Sound.h"
#include "foundation/util/Error.h"
#include "scene/TextureAtlas.h"

#include <string>

namespace zintar::display {

/// An asset together with the type of its data. It is cheap to copy and holds no reference of its own: whoever
/// requested the asset keeps it loaded. `Stored` is what the loader made, where that is a base of `T`.
template <class T, class Stored = T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::shared_ptr<zintar::assets::Asset> asset, std::string uri)
        : _asset(std::move(asset)), _uri(std::move(uri)) {}

    /// Whether the data is there.
    explicit operator bool() const { return _asset && _asset->loaded(); }

    /// Throws unless the data is there.
    std::shared_ptr<T> get() const {
        if (!*this) {
            throw util::Error("Asset '" + _uri + "' is not loaded");
        }
        std::shared_ptr<Stored> stored = _asset->template data<Stored>();
        if constexpr (std::is_same_v<T, Stored>) {
            return stored;
        } else {
            return {stored, &dynamic_cast<T&>(*stored)};
        }
    }

    T* operator->() const { return get().get(); }
    T& operator*() const { return *get(); }

    const std::shared_ptr<zintar::assets::Asset>& asset() const { return _asset; }
    const std::string& uri() const { return _uri; }

private:
    std::shared_ptr<zintar::assets::Asset> _asset;
    std::string _uri;
};

/// A "texturepage:" asset.
class PageAsset : public AssetRef<scene::TextureAtlas> {
public:
    using AssetRef::AssetRef;

    /// A region that must be there; `page->getTexture(name)` answers none instead of throwing.
    scene::TexturePtr operator[](std::string_view name) const {
        scene::TexturePtr texture = get()->getTexture(name);
        if (!texture) {
            throw util::Error("Asset '" + uri() + "' has no region '" + std::string(name) + "'");
        }
        return texture;
    }
};

using TextureAsset = AssetRef<scene::Texture>;

/// A "sound:" asset, seen as the class that was given to SoundLoader::setSoundClass.
template <class SoundClass = sound::Sound>
using SoundAsset = AssetRef<SoundClass, sound::Sound>;

} // namespace zintar::display
