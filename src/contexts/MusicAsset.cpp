/*
 * Keeps a wanted start in _playArgs until the track is there: fadeMusicIn and the LOADED event
 * both end in startIfLoaded, which plays only when it has both.
 */
#include "contexts/MusicAsset.h"

namespace contexts {

void MusicAsset::request(zintar::assets::AssetManager& assetManager, const std::string& name) {
    if (_asset.uri() == name) {
        // Asking for the same track again changes nothing, so music already playing goes on.
        return;
    }
    _janitor.cleanup(false);
    _asset = app::SoundAsset(_janitor.requestAsset(assetManager, name), name);
    _janitor.addEventListener(*_asset.asset(), zintar::assets::Asset::LOADED, this, &MusicAsset::startIfLoaded);
}

void MusicAsset::fadeMusicIn(double time, int loops, double startTime) {
    if (_asset.asset()) {
        _playArgs = Start{time, loops, startTime};
        startIfLoaded();
    }
}

void MusicAsset::fadeMusicOut(double time) {
    _playArgs.reset();
    if (_asset) {
        _asset->fadeMusicOut(time);
    }
}

void MusicAsset::dispose() {
    _janitor.cleanup();
    _asset = {};
}

void MusicAsset::startIfLoaded() {
    if (_asset && _playArgs) {
        // Taken out as it is used, so that one wanted start is played once.
        const Start start = *std::exchange(_playArgs, std::nullopt);
        _asset->fadeMusicIn(start.time, start.loops, start.startTime);
    }
}

} // namespace contexts
