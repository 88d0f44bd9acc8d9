#include "display/assets/TexturePageLoader.h"

#include "display/assets/Paths.h"
#include "scene/TextureAtlas.h"

#include <utility>

namespace zintar::display::assets {

std::string TexturePageLoader::descriptionPath() const {
    return withoutExtension(uri()) + ".xml";
}

void TexturePageLoader::onFetched() {
    if (!_texture) {
        _texture = scene::Texture::sentFromBitmap(
            urlLoader().takeImage(), {.mipmaps = generateMipmaps, .repeat = repeats(), .keepPixels = handleLostContext},
            arrivalCallback());
        urlLoader().load(descriptionPath(), false);
        return;
    }
    _description = urlLoader().takeBytes();
    onArrived();
}

void TexturePageLoader::onArrived() {
    if (!_texture || !_description || !_texture->page()->arrived()) {
        return;
    }
    const platform::Bytes description = std::exchange(_description, std::nullopt).value();
    finishLoad(std::make_shared<scene::TextureAtlas>(std::exchange(_texture, nullptr), platform::asText(description),
                                                     descriptionPath()));
}

} // namespace zintar::display::assets
