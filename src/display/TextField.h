#pragma once

#include "display/Alias.h"
#include "scene/TextField.h"

namespace zintar::display {

/// A text in the application's default font and size, unless given others. It takes no touches until told to.
class TextField : public scene::TextField {
public:
    static constexpr double DEFAULT_SIZE = -1;

    /// The box is cut to whole points. An empty font name means the default.
    TextField(double width, double height, std::string text, const std::string& fontName = {},
              double fontSize = DEFAULT_SIZE, scene::Colour colour = scene::WHITE);
    /// In the default font.
    TextField(double width, double height, std::string text, double fontSize, scene::Colour colour = scene::WHITE)
        : TextField(width, height, std::move(text), std::string(), fontSize, colour) {}

    // For the fields made from now on.
    static void setDefaultFontName(std::string fontName) { _defaultFontName = std::move(fontName); }
    static void setDefaultFontSize(int size) { _defaultFontSize = size; }

private:
    static inline std::string _defaultFontName = "Verdana";
    static inline int _defaultFontSize = 12;
};

} // namespace zintar::display
