/*
 * Lays a black, touchable quad of the stage's size under a screen's content and fades it in and
 * out through one shared tween slot.
 */
#include "views/shell/OverlayScreen.h"

#include "app/Config.h"

namespace views {

OverlayScreen::OverlayScreen()
    : _overlayQuad(add<scene::Quad>(app::Config::stageWidth(), app::Config::stageHeight(), scene::BLACK)) {
    _overlayQuad->setAlpha(DEFAULT_ALPHA);
    _overlayQuad->setTouchable(true);
}

void OverlayScreen::setOverlayQuadColour(scene::Colour left, scene::Colour right) {
    // Corners 0 and 2 make the left edge, 1 and 3 the right, so the tint does not change from top
    // to bottom.
    _overlayQuad->corner(0).colour = left;
    _overlayQuad->corner(2).colour = left;
    _overlayQuad->corner(1).colour = right;
    _overlayQuad->corner(3).colour = right;
}

void OverlayScreen::setOverlayQuadAlpha(double alpha) {
    _overlayQuad->setAlpha(alpha);
}

void OverlayScreen::fadeQuadIn(double time, double alpha) {
    _overlayQuad->setAlpha(0);
    tween(_quadTween, *_overlayQuad, time, scene::ease::out).fadeTo(alpha);
}

void OverlayScreen::fadeQuadOut(double time) {
    tween(_quadTween, *_overlayQuad, time, scene::ease::in).fadeTo(0);
}

} // namespace views
