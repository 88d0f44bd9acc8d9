#include "display/assets/TextureLoader.h"

#include "scene/Texture.h"

namespace zintar::display::assets {

void TextureLoader::onFetched() {
    finishLoad(scene::Texture::fromBitmap(
        urlLoader().takeImage(), {.mipmaps = generateMipmaps, .repeat = repeats(), .keepPixels = handleLostContext}));
}

} // namespace zintar::display::assets
