/*
 * Runs a load of several fetches, where onFetched is entered after each one and reads from
 * _pictures and _description which step has just ended. GPU arrivals come in between through
 * onArrived, which either path may call and which finishes the load only when nothing is
 * outstanding.
 */
#include "display/assets/TexturePageLoader.h"

#include "display/assets/Paths.h"
#include "scene/TextureAtlas.h"

#include <algorithm>
#include <utility>

namespace zintar::display::assets {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Keeps the slash so that a name can be appended: "a/b.png" gives "a/", and "b.png" gives an
    // empty folder.
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

} // namespace

std::string TexturePageLoader::descriptionPath() const {
    return withoutExtension(uri()) + ".xml";
}

void TexturePageLoader::sendPicture() {
    _pictures.push_back(scene::Texture::sentFromBitmap(
        urlLoader().takeImage(), {.mipmaps = generateMipmaps, .repeat = repeats(), .keepPixels = handleLostContext},
        arrivalCallback()));
}

void TexturePageLoader::onFetched() {
    if (_pictures.empty()) {
        sendPicture();
        urlLoader().load(descriptionPath(), false);
        return;
    }
    if (_description) {
        sendPicture();
    } else {
        _description = urlLoader().takeBytes();
        for (const std::string& name : scene::morePictures(platform::asText(*_description), descriptionPath())) {
            _morePictures.push_back(folderOf(uri()) + name);
        }
    }
    // One at a time: the fetcher holds one result, and the pictures' decoding is paced across frames anyway.
    if (_pictures.size() <= _morePictures.size()) {
        // _pictures also counts the first picture, so with one sent the next path is at index 0.
        urlLoader().load(_morePictures[_pictures.size() - 1], true);
        return;
    }
    onArrived();
}

void TexturePageLoader::onArrived() {
    const bool allArrived =
        std::ranges::all_of(_pictures, [](const auto& picture) { return picture->page()->arrived(); });
    // Two further paths need three pictures, so a first page that arrives early does not end the
    // load.
    if (!_description || _pictures.size() <= _morePictures.size() || !allArrived) {
        return;
    }
    // With the description taken out, a later arrival callback returns early instead of finishing
    // twice.
    const platform::Bytes description = std::exchange(_description, std::nullopt).value();
    _morePictures.clear();
    finishLoad(std::make_shared<scene::TextureAtlas>(std::exchange(_pictures, {}), platform::asText(description),
                                                     descriptionPath()));
}

} // namespace zintar::display::assets
