/*
 * Sends the fetched picture to the GPU and finishes the load when its page reports arrival.
 */
#include "display/assets/TextureLoader.h"

#include <utility>

namespace zintar::display::assets {

void TextureLoader::onFetched() {
    _texture = scene::Texture::sentFromBitmap(
        urlLoader().takeImage(), {.mipmaps = generateMipmaps, .repeat = repeats(), .keepPixels = handleLostContext},
        arrivalCallback());
    // A callback that ran inside sentFromBitmap found _texture still null, so check once more
    // here.
    onArrived();
}

void TextureLoader::onArrived() {
    if (_texture && _texture->page()->arrived()) {
        finishLoad(std::exchange(_texture, nullptr));
    }
}

} // namespace zintar::display::assets
