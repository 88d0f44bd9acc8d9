#pragma once

#include "display/Alias.h"
#include "display/Sprite.h"
#include "display/TextField.h"

namespace controls {

/// A one-line prompt of 300 x 30 points that fades in and then pulses until it is hidden.
class ContinueText : public display::Sprite {
public:
    explicit ContinueText(std::string text);

    void show();
    void hide();

private:
    void pulse();

    std::shared_ptr<display::TextField> _continueText;
    scene::TweenPtr _continueTextTween;
};

} // namespace controls
