#pragma once

#include "platform/Bitmap.h"

namespace desktop {

/// The screen that the game is told it has.
struct Screen {
    platform::PixelSize size;
    double dpi = 0;
};

inline constexpr Screen DESKTOP_SCREEN{{800, 600}, 96};
inline constexpr Screen PHONE_SCREEN{{640, 960}, 326};
inline constexpr Screen TABLET_SCREEN{{1920, 1080}, 224};

/// The largest centred part of `outer` that has the shape of `content`.
platform::PixelRect letterbox(platform::PixelSize content, platform::PixelSize outer);

} // namespace desktop
