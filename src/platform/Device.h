#pragma once

#include <string>

namespace platform {

/// What the program runs as, and on.
struct Device {
    /// An installed application owns the screen, and is told when the player switches away.
    bool installed = false;
    std::string os;
    bool debugBuild = false;
};

} // namespace platform
