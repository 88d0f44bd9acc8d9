/*
 * Carries a file from fetch to result: the fetched bytes go through the filters, and are then
 * either kept as they are or decoded into an image. Success ends in LOAD_COMPLETE and failure in
 * IO_ERROR.
 */
#include "foundation/assets/URLLoader.h"

#include "platform/Host.h"
#include "platform/Media.h"

namespace zintar::assets {

// Appends a whole query, so the path must not have one already.
std::string uncached(const std::string& path) {
    return path + "?nocache=" + std::to_string(platform::milliseconds());
}

std::string loadErrorText(const std::string& path, const std::string& reason) {
    return "Error loading '" + path + "' : " + reason;
}

void URLLoader::load(const std::string& uri, bool runContentLoader) {
    _path = uri;
    _bytes = {};
    _image = {};
    auto onData = [this, runContentLoader](platform::Bytes bytes) { onFetched(std::move(bytes), runContentLoader); };
    auto onError = [this](const std::string& reason) { fail(_path, reason); };
    // Lets go of an earlier decoding, whose late result would otherwise pass for the new file.
    _decoding.reset();
    _fetch = platform::host().files().fetch(uncached(uri), onData, onError);
}

void URLLoader::fail(const std::string& path, const std::string& reason) {
    dispatchEvent(IO_ERROR, loadErrorText(path, reason));
}

void URLLoader::dispose() {
    _fetch.cancel();
    _decoding.reset();
    _filters.reset();
}

void URLLoader::onFetched(platform::Bytes bytes, bool decode) {
    if (_filters) {
        // Filters run in the order they were added, each on the output of the one before, and
        // ahead of decoding.
        for (const Filter& filter : *_filters) {
            filter(_path, bytes);
        }
    }
    if (!decode) {
        _bytes = std::move(bytes);
        dispatchEvent(LOAD_COMPLETE);
        return;
    }
    _decoding =
        platform::media().images.decodeLater(std::move(bytes), _path, std::bind_front(&URLLoader::onDecoded, this));
}

void URLLoader::onDecoded(std::shared_ptr<platform::Bitmap> image, const std::string& error) {
    if (!image) {
        fail(_path, error);
        return;
    }
    // Stored before the event, so that a listener can call takeImage() at once.
    _image = std::move(image);
    dispatchEvent(LOAD_COMPLETE);
}

} // namespace zintar::assets
