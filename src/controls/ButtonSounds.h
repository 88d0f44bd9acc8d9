#pragma once

#include "display/Alias.h"
#include "display/AssetRef.h"

namespace zintar::display {
class LoadableSprite;
}

namespace controls {

/// What a button plays when it is pressed and when it is released. Either may be left empty.
struct ButtonSounds {
    /// Requests the configured pair for as long as the owner lives. Call it from onLoaderInitialized.
    static ButtonSounds request(display::LoadableSprite& owner);

    display::SoundAsset<> down;
    display::SoundAsset<> up;
};

} // namespace controls
