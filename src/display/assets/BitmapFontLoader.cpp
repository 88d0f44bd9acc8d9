/*
 * Turns the fetched picture into a texture, then fetches the description, builds the font from
 * both and registers it before finishing the load. Disposal undoes these steps.
 */
#include "display/assets/BitmapFontLoader.h"

#include "display/assets/Paths.h"
#include "foundation/assets/DeactivateSafeCallback.h"
#include "platform/Host.h"

#include <utility>

namespace zintar::display::assets {

void BitmapFontLoader::dispose() {
    _descriptionFetch.cancel();
    _texture.reset();
    // Taking the font out of the member first means that a second dispose finds null and does not
    // unregister it again.
    if (const auto font = std::exchange(_font, nullptr)) {
        scene::BitmapFont::unregisterFont(*font);
    }
    ImageLoader::dispose();
}

void BitmapFontLoader::onFetched() {
    _texture = scene::Texture::fromBitmap(urlLoader().takeImage(),
                                          {.mipmaps = generateMipmaps, .keepPixels = handleLostContext});

    // A plain fetch: the byte filters of this type are for the picture alone.
    auto onData = janitor().guard(std::bind_front(&BitmapFontLoader::onDescriptionFetched, this));
    _descriptionFetch = platform::host().files().fetch(
        descriptionPath(), DeactivateSafeCallback::create<platform::Bytes>(onData),
        [this](const std::string& reason) { urlLoader().fail(descriptionPath(), reason); });
}

std::string BitmapFontLoader::descriptionPath() const {
    // For "fonts/title.png" this gives "fonts/title.fnt"; a URI without a dot just gets the suffix
    // added.
    return withoutExtension(uri()) + ".fnt";
}

void BitmapFontLoader::onDescriptionFetched(const platform::Bytes& description) {
    _font = std::make_shared<scene::BitmapFont>(_texture, platform::asText(description), descriptionPath());
    // Registered before the load finishes, so whoever reacts to the finished load can already use
    // the font by name.
    scene::BitmapFont::registerFont(_font);
    finishLoad(_font);
}

} // namespace zintar::display::assets
