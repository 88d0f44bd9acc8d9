#include "scene/TextureAtlas.h"

#include "platform/Decoder.h"
#include "scene/XmlFile.h"

namespace scene {

std::vector<AtlasRegion> parseAtlas(std::string_view xml, const std::string& fileName) {
    const XmlFile file(xml, fileName, "TextureAtlas");
    std::vector<AtlasRegion> regions;
    for (const pugi::xml_node element : file.root().children("SubTexture")) {
        AtlasRegion& region = regions.emplace_back(AtlasRegion{element.attribute("name").value(), file.area(element)});
        const Rect frame{file.numberOr(element, "frameX", 0), file.numberOr(element, "frameY", 0),
                         file.numberOr(element, "frameWidth", 0), file.numberOr(element, "frameHeight", 0)};
        if (frame.width > 0 && frame.height > 0) {
            region.frame = frame;
        }
    }
    return regions;
}

TextureAtlas::TextureAtlas(TexturePtr page) : _page(std::move(page)) {}

TextureAtlas::TextureAtlas(TexturePtr page, std::string_view xml, const std::string& fileName)
    : TextureAtlas(std::move(page)) {
    for (const AtlasRegion& entry : parseAtlas(xml, fileName)) {
        if (entry.region.right() > _page->region().width || entry.region.bottom() > _page->region().height) {
            throw platform::DecodeError(fileName, "the region \"" + entry.name + "\" leaves the picture");
        }
        addRegion(entry);
    }
}

void TextureAtlas::addRegion(const AtlasRegion& region) {
    _textures[region.name] = std::make_shared<Texture>(_page->page(), region.region, region.frame);
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

std::vector<std::string> TextureAtlas::names() const {
    std::vector<std::string> names;
    names.reserve(_textures.size());
    for (const auto& [name, texture] : _textures) {
        names.push_back(name);
    }
    return names;
}

} // namespace scene
