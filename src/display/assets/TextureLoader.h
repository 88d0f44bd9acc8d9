#pragma once

#include "display/assets/ImageLoader.h"

namespace zintar::display::assets {

/// Loads "texture:" assets as a scene::Texture.
class TextureLoader : public ImageLoader {
public:
    static inline bool generateMipmaps = true;
    /// Keeps the pixels in memory, to restore the texture from.
    static inline bool handleLostContext = true;

protected:
    void onFetched() override;
};

} // namespace zintar::display::assets
