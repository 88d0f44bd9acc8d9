/*
 * Turns a font's XML description into glyph textures and measures, and keeps one registry of fonts
 * by name for the whole program. Loading divides the measures by the page's scale once, so that
 * lookups need no conversion. The registry shares ownership, so a font found earlier lives on
 * after it is unregistered.
 */
#include "scene/BitmapFont.h"

#include "scene/XmlFile.h"

#include <cmath>

namespace scene {

namespace {

std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> registry;

char32_t characterOf(pugi::xml_node element, const char* attribute) {
    return element.attribute(attribute).as_uint();
}

} // namespace

BitmapFont::BitmapFont(const TexturePtr& page, std::string_view xml, const std::string& fileName) {
    const XmlFile file(xml, fileName, "font");
    const pugi::xml_node root = file.root();
    const auto points = [&](pugi::xml_node element, const char* attribute) {
        // A line height of 64 on a page of scale 2 becomes 32 points. A missing number counts as
        // 0.
        return file.numberOr(element, attribute, 0) / page->scale();
    };

    _name = root.child("info").attribute("face").value();
    // The file may give the size as a negative number; only its magnitude is used.
    _size = std::abs(points(root.child("info"), "size"));
    _lineHeight = points(root.child("common"), "lineHeight");
    if (_size == 0 || _lineHeight <= 0) {
        file.fail("the font has no size or no line height");
    }

    for (const pugi::xml_node element : root.child("chars").children("char")) {
        const Rect area = file.area(element);
        if (area.right() > page->region().width || area.bottom() > page->region().height) {
            file.fail("a glyph leaves the picture");
        }
        // The picture may itself be part of a larger page: a glyph at x 10 in a picture that
        // starts at x 100 lies at 110.
        const Rect region{page->region().x + area.x, page->region().y + area.y, area.width, area.height};
        _glyphs[characterOf(element, "id")] = {std::make_shared<Texture>(page->page(), region),
                                               {points(element, "xoffset"), points(element, "yoffset")},
                                               points(element, "xadvance")};
    }
    for (const pugi::xml_node element : root.child("kernings").children("kerning")) {
        _kernings[{characterOf(element, "first"), characterOf(element, "second")}] = points(element, "amount");
    }
}

void BitmapFont::registerFont(std::shared_ptr<const BitmapFont> font, std::string_view name) {
    const std::string key(name.empty() ? font->name() : name);
    registry[key] = std::move(font);
}

void BitmapFont::unregisterFont(const BitmapFont& font) {
    // Compares addresses rather than names, since one font may be registered under several.
    std::erase_if(registry, [address = &font](const auto& entry) { return entry.second.get() == address; });
}

void BitmapFont::unregisterAll() {
    registry.clear();
}

std::shared_ptr<const BitmapFont> BitmapFont::find(std::string_view name) {
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : found->second;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    // The order of the two characters counts, and a pair that is not listed adds nothing.
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

} // namespace scene
