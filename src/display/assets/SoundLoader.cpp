/*
 * Fetches a sound's bytes, hands them to the decoder, and finishes the load only when the samples
 * have come back and been put into the sound.
 */
#include "display/assets/SoundLoader.h"

#include "platform/Media.h"

namespace zintar::assets {

SoundLoader::SoundLoader() {
    janitor().addEventListener(urlLoader(), URLLoader::LOAD_COMPLETE, this, &SoundLoader::onFetched);
}

void SoundLoader::dispose() {
    _decoding.reset();
    _sound.reset();
    AssetLoader::dispose();
}

void SoundLoader::onBeginLoad() {
    urlLoader().load(uri(), false);
}

void SoundLoader::onFetched() {
    _decoding = platform::media().sounds.decodeLater(urlLoader().takeBytes(), uri(),
                                                     std::bind_front(&SoundLoader::onDecoded, this));
}

void SoundLoader::onDecoded(std::shared_ptr<platform::Sound> samples, const std::string& error) {
    // Null samples mean that decoding failed; the error is then reported through the URL loader,
    // and the load does not finish.
    if (!samples) {
        urlLoader().fail(uri(), error);
        return;
    }
    _sound->setSamples(std::move(samples));
    finishLoad(_sound);
}

} // namespace zintar::assets
