#pragma once

#include "foundation/config/Config.h"
#include "foundation/util/EmbeddedFile.h"

#include <optional>
#include <span>

namespace app {

using zintar::config::ConfigNode;

/// The files of content/config, in the order of their names.
std::span<const zintar::util::EmbeddedFile> configFiles();

/// The application's one configuration, and what the application may ask about the device.
class Config {
public:
    Config() = delete;

    /// Starts afresh from the compiled-in tree.
    static void initialize(bool portraitMode);
    /// Applies the overrides for slow devices, once the stage size has been written.
    static void onLoaded();
    static void dispose();

    static zintar::config::Config& instance();
    static ConfigNode data() { return instance().data(); }
    /// Short for data()[keyPath].
    static ConfigNode at(std::string_view keyPath) { return data()[keyPath]; }

    /// Writes `stageWidth` and `stageHeight`, the logical size in points.
    static void setStageSize(double width, double height);
    static double stageWidth();
    static double stageHeight();

    static bool isPortraitMode();
    static bool isNativeApp();
    static bool isIOS();
    /// -1 on any other system.
    static int getIOSMajorVersion();
    static bool isIPhone4();

    /// The key of `obfuscation_helper` that holds this text.
    static std::optional<std::string> obfuscate(std::string_view s);
    /// The key of the block of `ai.tuning` to use.
    static std::optional<std::string> getPlatform() { return obfuscate("android"); }

    /// How fast a board with rows this high is drawn sliding, in whole points a second.
    static int getSimShiftSpeed(double rowHeight);

    static void setApplicationActive(bool active);
    static bool isApplicationActive();
};

} // namespace app
