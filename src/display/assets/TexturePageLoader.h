#pragma once

#include "display/assets/ImageLoader.h"
#include "scene/Texture.h"

namespace zintar::display::assets {

/// Loads "texturepage:" assets as a scene::TextureAtlas: the picture first, then the ".xml" beside it.
class TexturePageLoader : public ImageLoader {
public:
    static inline bool generateMipmaps = true;
    /// Keeps the pixels in memory, to restore the texture from.
    static inline bool handleLostContext = true;

protected:
    void onFetched() override;

private:
    /// Held only between the two fetches.
    scene::TexturePtr _texture;
};

} // namespace zintar::display::assets
