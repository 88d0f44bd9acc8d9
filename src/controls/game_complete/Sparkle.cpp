/*
 * Runs one glint as an endless loop of two tweens: sparkleIn places it at random and fades it in,
 * then its completion calls sparkleOut, which fades it out and calls sparkleIn again. Both phases
 * share one tween handle, so stop can break the loop in either. The picture is picked once, on
 * construction, and kept for every round.
 */
#include "controls/game_complete/Sparkle.h"

#include "app/Config.h"
#include "display/App.h"
#include "platform/Host.h"

#include <cmath>

namespace controls::game_complete {

namespace {

/// Kept clear of the stage's sides.
constexpr double SIDE_MARGIN = 30;
constexpr double MAX_START_ROTATION = 500;
constexpr double MIN_SCALE = 0.2;
constexpr double MAX_SCALE = 0.8;

/// Uniform over [low, high).
double uniform(double low, double high) {
    return low + platform::random() * (high - low);
}

scene::TexturePtr pickFrame(const zintar::display::PageAsset& boardPage) {
    // A random 0.7 gives 2.1, truncated to 2, hence n is 3; the range is 1 to 3.
    const int n = 1 + static_cast<int>(platform::random() * 3);
    return boardPage["sparkle" + std::to_string(n)];
}

} // namespace

Sparkle::Sparkle(const zintar::display::PageAsset& boardPage)
    : _image(add<zintar::display::Image>(pickFrame(boardPage))) {
    _image->setPivot(_image->width() / 2, _image->height() / 2);
    _image->setAlpha(0);
}

void Sparkle::sparkleIn(double delay, double time) {
    // Drawn once and handed on to sparkleOut, so that the glint keeps its direction through both
    // phases.
    const double dx = uniform(-DRIFT, DRIFT);
    const double dy = uniform(-DRIFT, DRIFT);
    const double turn = uniform(-TURN, TURN);
    const double width = app::Config::stageWidth();
    // Two phases drift at most 30 points sideways, which the margin absorbs: a centre starting at
    // 30 gets no further left than 0.
    _image->setPosition(SIDE_MARGIN + std::trunc(uniform(0, width - 2 * SIDE_MARGIN)),
                        std::trunc(uniform(0, app::Config::stageHeight())));
    _image->setRotation(uniform(0, MAX_START_ROTATION));
    const double scale = uniform(MIN_SCALE, MAX_SCALE);
    _image->setScaleX(scale);
    _image->setScaleY(scale);
    _image->setAlpha(0);
    tween(_tween, *_image, time)
        .fadeTo(1)
        .rotateTo(_image->rotation() + turn)
        .moveTo(_image->x() + dx, _image->y() + dy)
        .setDelay(delay)
        .onComplete([this, time, turn, dx, dy] { sparkleOut(time, turn, dx, dy); });
}

void Sparkle::sparkleOut(double time, double turn, double dx, double dy) {
    tween(_tween, *_image, time)
        .fadeTo(0)
        .rotateTo(_image->rotation() + turn)
        .moveTo(_image->x() + dx, _image->y() + dy)
        .onComplete([this, time] { sparkleIn(0, time); });
}

void Sparkle::stop() {
    if (_tween) {
        // Off the juggler, the tween can't complete and start the next phase.
        janitor().jugglerRemove(zintar::display::App::juggler(), _tween);
        _tween.reset();
    }
}

} // namespace controls::game_complete
