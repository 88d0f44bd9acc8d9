#pragma once

#include "controls/game/Gear.h"
#include "display/AssetRef.h"
#include "display/Image.h"

namespace controls::map {

/// The Baron's cart, pushed along behind the train: its wheels roll and its figure walks with its x.
class Villain : public zintar::display::Sprite {
public:
    explicit Villain(const zintar::display::PageAsset& page);

    /// After every move.
    void update();
    /// 1 to 3.
    int animationFrame() const { return _animationFrame; }

private:
    static constexpr double FRAME_STEP_DISTANCE = 13;
    static constexpr int FRAME_COUNT = 3;

    zintar::display::PageAsset _page;
    int _animationFrame = 1;
    std::shared_ptr<zintar::display::Image> _figure;
    std::vector<std::shared_ptr<controls::Gear>> _wheels;
};

} // namespace controls::map
