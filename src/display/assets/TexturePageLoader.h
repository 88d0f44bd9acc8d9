#pragma once

#include "display/assets/ImageLoader.h"
#include "scene/Texture.h"

#include <optional>

namespace zintar::display::assets {

/// Loads "texturepage:" assets as a scene::TextureAtlas: the picture first, then the ".xml" beside it while the page
/// goes to the GPU. The load ends once both are in.
class TexturePageLoader : public ImageLoader {
public:
    static inline bool generateMipmaps = true;
    /// Keeps the pixels in memory, to restore the texture from.
    static inline bool handleLostContext = true;

protected:
    void onFetched() override;
    void onArrived() override;

private:
    std::string descriptionPath() const;

    /// Held only until the description is in and the page has arrived.
    scene::TexturePtr _texture;
    std::optional<platform::Bytes> _description;
};

} // namespace zintar::display::assets
