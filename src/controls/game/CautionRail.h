#pragma once

#include "display/Image.h"
#include "display/LoadableSprite.h"
#include "scene/TextureAtlas.h"

namespace controls {

/// The caution bar beside the cannon, with three bulbs that tell how low the bubbles have come. Stages too narrow for
/// the bulbs show the bar alone.
class CautionRail : public display::LoadableSprite {
public:
    static constexpr int BULB_GREEN = 0;
    static constexpr int BULB_YELLOW = 1;
    static constexpr int BULB_RED = 2;
    /// The narrowest stage, in points, that has room for the bulbs.
    static constexpr double BULB_STAGE_WIDTH = 374;

    /// Takes the bar, the bulbs and the stage's width from the board page and the configuration.
    CautionRail(const scene::TextureAtlas& boardPage, double stageWidth);

    /// Lets the lit bulb flicker.
    void update();
    void setColor(int colour);
    int color() const { return _colour; }
    bool hasBulbs() const { return _lit != nullptr; }
    /// Null without bulbs.
    display::Image* litBulb() const { return _lit.get(); }

private:
    std::shared_ptr<display::Image> _bar;
    std::shared_ptr<display::Image> _lit;
    scene::TexturePtr _litTextures[3];
    int _colour = BULB_GREEN;
};

} // namespace controls
