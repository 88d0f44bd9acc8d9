/*
 * Puts the shared default font and size in place of an empty name or DEFAULT_SIZE while a field is
 * being built, then turns its touches off.
 */
#include "display/TextField.h"

#include "foundation/util/Numbers.h"

namespace zintar::display {

TextField::TextField(double width, double height, std::string text, const std::string& fontName, double fontSize,
                     scene::Colour colour)
    : scene::TextField(util::toInt(width), util::toInt(height), std::move(text),
                       fontName.empty() ? _defaultFontName : fontName,
                       fontSize == DEFAULT_SIZE ? _defaultFontSize : fontSize, colour) {
    setTouchable(false);
}

} // namespace zintar::display
