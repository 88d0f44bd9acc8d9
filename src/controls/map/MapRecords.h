#pragma once

#include "foundation/config/ConfigNode.h"

#include <string>
#include <vector>

namespace controls::map {

/// A plimbo that can be won back: `puzzle_mode.mascots`.
struct MascotRecord {
    /// The store item of the mascot.
    int id = 0;
    /// A text id.
    int name = 0;
    /// Icon in the story page.
    std::string smallImage;
    /// Picture in the interface page.
    std::string largeImage;
    /// Stars of the normal group that free it.
    int stars = 0;
};

/// A wild plimbo of the crowd: `puzzle_mode.mascots_filler`.
struct FillerRecord {
    std::string smallImage;
};

/// One of the player's two looks: `puzzle_mode.avatars`.
struct AvatarRecord {
    std::string name;
    /// Picture in the interface page.
    std::string image;
};

/// A puzzle group that the mode list offers: `puzzle_mode.modes`.
struct ModeRecord {
    std::string id;
    /// Texture in the story page.
    std::string icon;
    /// A text id.
    int title = 0;
};

std::vector<MascotRecord> readMascots(const zintar::config::ConfigNode& list);
std::vector<FillerRecord> readFillers(const zintar::config::ConfigNode& list);
std::vector<AvatarRecord> readAvatars(const zintar::config::ConfigNode& list);
std::vector<ModeRecord> readModes(const zintar::config::ConfigNode& list);

} // namespace controls::map
