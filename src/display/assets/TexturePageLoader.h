#pragma once

#include "display/assets/ImageLoader.h"
#include "scene/Texture.h"

#include <optional>
#include <vector>

namespace zintar::display::assets {

/// Loads "texturepage:" assets as a scene::TextureAtlas: the picture first, then the ".xml" beside it while the page
/// goes to the GPU, then one by one any further pictures that the description names, for a page too large for one
/// texture. The load ends once all are in.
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
    void sendPicture();

    /// Held only until the description is in and every picture has arrived.
    std::vector<scene::TexturePtr> _pictures;
    std::optional<platform::Bytes> _description;
    /// The paths of the pictures after the first.
    std::vector<std::string> _morePictures;
};

} // namespace zintar::display::assets
