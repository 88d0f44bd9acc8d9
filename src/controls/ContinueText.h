#pragma once

#include "display/Alias.h"
#include "display/Sprite.h"
#include "display/TextField.h"

namespace controls {

/// A one-line prompt, "Tap to continue" unless told otherwise, which fades in and then pulses until it is hidden.
class ContinueText : public display::Sprite {
public:
    static constexpr double WIDTH = 300;
    static constexpr double HEIGHT = 30;

    ContinueText();
    explicit ContinueText(std::string text);

    void show();
    void hide();

    /// Smaller than the default where the prompt has to fit a narrow band.
    void setFontSize(double size) { _continueText->setFontSize(size); }
    /// How faint the pulse lets the prompt grow; higher where the ground is dark, so that the white never greys.
    void setLowestAlpha(double alpha) { _lowestAlpha = alpha; }
    const display::TextField& text() const { return *_continueText; }

private:
    void pulse();

    double _lowestAlpha;
    std::shared_ptr<display::TextField> _continueText;
    scene::TweenPtr _continueTextTween;
};

} // namespace controls
