#pragma once

#include "display/Alias.h"
#include "scene/Button.h"

namespace zintar::display {

/// A button whose label has the application's default font, size and colour.
class Button : public scene::Button {
public:
    static constexpr int NO_SIZE = -1;

    explicit Button(scene::TexturePtr upState, std::string text = {}, scene::TexturePtr downState = nullptr);

    // For the buttons made from now on.
    static void setDefaultFontName(std::string fontName) { _defaultFontName = std::move(fontName); }
    static void setDefaultFontSize(int size) { _defaultFontSize = size; }
    static void setDefaultFontColour(scene::Colour colour) { _defaultFontColour = colour; }

private:
    static inline std::string _defaultFontName;
    static inline int _defaultFontSize = NO_SIZE;
    static inline scene::Colour _defaultFontColour = scene::BLACK;
};

} // namespace zintar::display
