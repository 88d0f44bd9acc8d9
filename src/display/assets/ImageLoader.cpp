/*
 * Fetches the picture and finishes the load with its bitmap, unless a subclass overrides
 * onFetched.
 */
#include "display/assets/ImageLoader.h"

#include "foundation/assets/DeactivateSafeCallback.h"

namespace zintar::display::assets {

ImageLoader::ImageLoader() {
    // The lambda makes the virtual call when the event arrives, not during construction, so a
    // subclass's override is the one that runs.
    janitor().addEventListener(urlLoader(), zintar::assets::URLLoader::LOAD_COMPLETE,
                               DeactivateSafeCallback::create<>(janitor().guard([this] { onFetched(); })));
}

void ImageLoader::onBeginLoad() {
    urlLoader().load(uri(), true);
}

std::function<void()> ImageLoader::arrivalCallback() {
    return DeactivateSafeCallback::create<>(janitor().guard([this] { onArrived(); }));
}

void ImageLoader::onFetched() {
    finishLoad(urlLoader().takeImage());
}

} // namespace zintar::display::assets
