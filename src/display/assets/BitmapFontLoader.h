#pragma once

#include "display/assets/ImageLoader.h"
#include "scene/BitmapFont.h"

namespace zintar::display::assets {

/// Loads "bmfont:" assets as a scene::BitmapFont: the picture first, then the ".fnt" beside it. Text fields know the
/// font by its own name for as long as the asset lives.
class BitmapFontLoader : public ImageLoader {
public:
    static inline bool generateMipmaps = true;
    /// Keeps the pixels in memory, to restore the texture from.
    static inline bool handleLostContext = true;

    void dispose() override;

protected:
    void onFetched() override;

private:
    std::string descriptionPath() const;
    void onDescriptionFetched(const platform::Bytes& description);

    scene::TexturePtr _texture;
    platform::Ticket _descriptionFetch;
    std::shared_ptr<scene::BitmapFont> _font;
};

} // namespace zintar::display::assets
