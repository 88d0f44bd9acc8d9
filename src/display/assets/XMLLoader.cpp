/*
 * Fetches the file at the asset's URI and, on completion, finishes the load with its raw bytes.
 */
#include "display/assets/XMLLoader.h"

namespace zintar::assets {

XMLLoader::XMLLoader() {
    janitor().addEventListener(urlLoader(), URLLoader::LOAD_COMPLETE,
                               [this] { finishLoad(std::make_shared<platform::Bytes>(urlLoader().takeBytes())); });
}

void XMLLoader::onBeginLoad() {
    urlLoader().load(uri(), false);
}

} // namespace zintar::assets
