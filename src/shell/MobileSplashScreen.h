#pragma once

#include "platform/Bitmap.h"
#include "platform/NativeLayer.h"

#include <vector>

namespace app {

/// Where the logo, the title and the loading bar stand, in points.
struct SplashLayout {
    static constexpr double TITLE_OFFSET_Y = 20;
    static constexpr double LOADING_BAR_HEIGHT = 40;
    static constexpr double LOADING_BAR_OFFSET_Y = 20;
    static constexpr double SIDE_MARGIN = 120;

    struct Size {
        double width = 0;
        double height = 0;
    };

    struct Position {
        double x = 0;
        double y = 0;
    };

    /// Stacks the three in the middle of the stage, shrunk together when the title is too wide.
    static SplashLayout arrange(Size stage, Size logo, Size title);

    double componentScale = 1;
    Position logoPos;
    Position titlePos;
    Position loadingBarPos;
};

/// The picture that the host shows while the scene starts, for as long as this object lives.
class MobileSplashScreen {
public:
    /// Without `show`, only the layout is worked out.
    MobileSplashScreen(bool portrait, int stageWidth, int stageHeight, bool show = true);

    /// The layout of the latest splash. It stays, so that the loading screen can take over without a jump.
    static const SplashLayout& layout();

private:
    std::vector<platform::NativeLayer::Handle> _pictures;
};

} // namespace app
