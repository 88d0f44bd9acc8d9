#pragma once

#include "scene/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace scene {

/// Glyphs on one page. Every measure is in points at the nominal size.
class BitmapFont {
public:
    struct Glyph {
        TexturePtr texture;
        Point offset;
        double advance = 0;
    };

    /// Reads the XML description; throws platform::DecodeError with the file's name.
    BitmapFont(const TexturePtr& page, std::string_view xml, const std::string& fileName);

    /// Makes a font known to text fields, under its own name unless another is given.
    static void registerFont(std::shared_ptr<const BitmapFont> font, std::string_view name = {});
    /// Forgets the font under all its names. Texts already laid out keep it.
    static void unregisterFont(const BitmapFont& font);
    static void unregisterAll();
    /// None for an unknown name.
    static std::shared_ptr<const BitmapFont> find(std::string_view name);

    const std::string& name() const { return _name; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    /// None for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

private:
    std::string _name;
    double _size = 0;
    double _lineHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace scene
