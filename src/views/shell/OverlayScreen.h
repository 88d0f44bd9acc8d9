#pragma once

#include "display/AnimatableScreen.h"
#include "scene/Quad.h"

namespace views {

/// A screen over a dimmed stage. Its quad lies under everything that a subclass adds and takes every touch that they
/// leave, so that nothing beneath an attached overlay reacts.
class OverlayScreen : public zintar::display::AnimatableScreen {
public:
    static constexpr double DEFAULT_FADE_TIME = 0.5;
    static constexpr double DEFAULT_ALPHA = 0.3;

    OverlayScreen();

    /// Tints the stage from left to right.
    void setOverlayQuadColour(scene::Colour left, scene::Colour right);
    void setOverlayQuadAlpha(double alpha);

    /// Starts from clear.
    void fadeQuadIn(double time = DEFAULT_FADE_TIME, double alpha = DEFAULT_ALPHA);
    void fadeQuadOut(double time = DEFAULT_FADE_TIME);

protected:
    scene::Quad& overlayQuad() const { return *_overlayQuad; }

private:
    std::shared_ptr<scene::Quad> _overlayQuad;
    scene::TweenPtr _quadTween;
};

} // namespace views
