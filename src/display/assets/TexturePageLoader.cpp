#include "display/assets/TexturePageLoader.h"

#include "display/assets/Paths.h"
#include "scene/TextureAtlas.h"

namespace zintar::display::assets {

void TexturePageLoader::onFetched() {
    const std::string descriptionPath = withoutExtension(uri()) + ".xml";
    if (!_texture) {
        _texture = scene::Texture::fromBitmap(
            urlLoader().takeImage(),
            {.mipmaps = generateMipmaps, .repeat = repeats(), .keepPixels = handleLostContext});
        urlLoader().load(descriptionPath, false);
        return;
    }
    const platform::Bytes description = urlLoader().takeBytes();
    finishLoad(
        std::make_shared<scene::TextureAtlas>(std::move(_texture), platform::asText(description), descriptionPath));
}

} // namespace zintar::display::assets
