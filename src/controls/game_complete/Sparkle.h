#pragma once

#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/Sprite.h"

namespace controls::game_complete {

/// A glint that twinkles in and out over the results, each time at a new place, until it is stopped.
class Sparkle : public zintar::display::Sprite {
public:
    /// Drift and turn of one phase, at most this much either way.
    static constexpr double DRIFT = 15;
    static constexpr double TURN = 1.5;

    explicit Sparkle(const zintar::display::PageAsset& boardPage);

    /// Shows up after the delay, fades in and out over `time` each way, then again elsewhere without a delay.
    void sparkleIn(double delay, double time);
    /// Leaves it where and as it is.
    void stop();

    zintar::display::Image& image() const { return *_image; }
    bool running() const { return _tween != nullptr; }

private:
    void sparkleOut(double time, double turn, double dx, double dy);

    std::shared_ptr<zintar::display::Image> _image;
    scene::TweenPtr _tween;
};

} // namespace controls::game_complete
