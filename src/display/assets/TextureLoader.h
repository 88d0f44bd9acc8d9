#pragma once

#include "display/assets/ImageLoader.h"
#include "scene/Texture.h"

namespace zintar::display::assets {

/// Loads "texture:" assets as a scene::Texture, which ends its load once it has arrived on the GPU.
class TextureLoader : public ImageLoader {
public:
    static inline bool generateMipmaps = true;
    /// Keeps the pixels in memory, to restore the texture from.
    static inline bool handleLostContext = true;

protected:
    void onFetched() override;
    void onArrived() override;

private:
    /// Held only until it has arrived.
    scene::TexturePtr _texture;
};

} // namespace zintar::display::assets
