/*
 * Applies the static defaults to the label once, during construction; an empty font name or
 * NO_SIZE leaves the base class's setting, while the colour is always set.
 */
#include "display/Button.h"

namespace zintar::display {

Button::Button(scene::TexturePtr upState, std::string text, scene::TexturePtr downState)
    : scene::Button(std::move(upState), std::move(text), std::move(downState)) {
    if (!_defaultFontName.empty()) {
        label().setFontName(_defaultFontName);
    }
    if (_defaultFontSize != NO_SIZE) {
        label().setFontSize(_defaultFontSize);
    }
    label().setColour(_defaultFontColour);
}

} // namespace zintar::display
