#pragma once

#include "foundation/assets/AssetManager.h"
#include "shell/SoundProxy.h"

#include <optional>

namespace contexts {

/// One slot of music. It holds at most one track, and puts a start off until that has loaded.
class MusicAsset {
public:
    /// A start that is waiting applies to the new track.
    void request(zintar::assets::AssetManager& assetManager, const std::string& name);

    void fadeMusicIn(double time, int loops, double startTime = 0);
    /// Also cancels a start that is waiting.
    void fadeMusicOut(double time);

    /// None until the track has loaded.
    app::SoundProxy* data() const { return _asset ? _asset.get().get() : nullptr; }

    void dispose();

private:
    struct Start {
        double time;
        int loops;
        double startTime;
    };

    void startIfLoaded();

    app::SoundAsset _asset;
    std::optional<Start> _playArgs;
    zintar::janitor::Janitor _janitor;
};

} // namespace contexts
