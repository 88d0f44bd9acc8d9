#pragma once

#include "platform/Window.h"

namespace app {

/// Keeps an installed application's screen turned the way that its layout needs. Elsewhere it does nothing.
class ForceAspectRatioHacks : private platform::WindowListener {
public:
    /// Frames to wait: a device reports nonsense just after starting, and while it turns.
    static constexpr int ANDROID_STARTUP_DELAY = 2;
    static constexpr int ANDROID_CHANGE_ORIENTATION_DELAY = 5;

    ForceAspectRatioHacks(platform::Window& window, bool portrait);

    void setOrientation(platform::AspectRatio aspectRatio);

private:
    void onFrame() override;
    bool reportAgreesWithShape() const;

    platform::Window& _stage;
    bool _portrait;
    int _countdown = ANDROID_STARTUP_DELAY;
};

} // namespace app
