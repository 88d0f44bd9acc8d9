#pragma once

#include "platform/Window.h"

namespace app {

/// Chooses the layout, the logical stage in points and the viewport in screen units.
class StageSizeCalculator {
public:
    explicit StageSizeCalculator(const platform::Window& stage);

    void recalculate();

    bool portraitMode() const { return _portraitMode; }
    int stageWidth() const { return _stage.width; }
    int stageHeight() const { return _stage.height; }
    int viewportWidth() const { return _viewport.width; }
    int viewportHeight() const { return _viewport.height; }

private:
    const platform::Window& _window;
    bool _portraitMode = false;
    platform::PixelSize _stage;
    platform::PixelSize _viewport;
};

/// The same two sides, upright or lying.
platform::PixelSize oriented(platform::PixelSize size, bool portrait);

} // namespace app
