#pragma once

#include "display/Screen.h"
#include "display/StretchyImage.h"
#include "display/controls/Bar.h"
#include "scene/TextureAtlas.h"

#include <optional>

namespace views {

/// The loading splash: it takes over from the host's splash picture without a jump, and adds a progress bar. Its art is
/// built into the program, so it has nothing to load.
class LoadingScreen : public zintar::display::Screen {
public:
    /// The fill's width when full.
    static constexpr double FILL_WIDTH = 192;
    /// The tube's walls on either side of the fill.
    static constexpr double BAR_PADDING = 4;

    LoadingScreen();

    /// 0 to 1.
    void setPercent(double percent);
    double percent() const { return _percent; }

private:
    std::optional<scene::TextureAtlas> _atlas;
    double _percent = 0;
    std::shared_ptr<zintar::display::StretchyImage> _fill;
};

} // namespace views
