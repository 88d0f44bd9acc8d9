#pragma once

#include "foundation/assets/AssetLoader.h"

namespace zintar::display::assets {

/// Loads "image:" assets as a platform::Bitmap in memory. The loaders of textures start out the same way.
class ImageLoader : public zintar::assets::AssetLoader {
public:
    ImageLoader();

protected:
    void onBeginLoad() override;

    /// Follows each fetch of urlLoader(), but waits while an installed application is in the background, where it
    /// may not use the GPU.
    virtual void onFetched();

    /// Whether the options of the URI ask for a texture that wraps.
    bool repeats() const { return options().find('r') != std::string::npos; }

    /// For a texture sent to the GPU: calls onArrived once it has arrived, held back like the fetches.
    std::function<void()> arrivalCallback();
    virtual void onArrived() {}
};

} // namespace zintar::display::assets
