/*
 * Turns an XML atlas description into textures that are looked up by name. Regions directly under
 * the root belong to picture 0, and those inside the first, second and later <Page> elements to
 * pictures 1, 2 and so on. morePictures lists the file names of the same elements in the same
 * order, so the vector of pictures given to the constructor has to follow that numbering, because
 * each region finds its picture by index.
 */
#include "scene/TextureAtlas.h"

#include "platform/Decoder.h"
#include "scene/XmlFile.h"

namespace scene {

namespace {

constexpr const char* FURTHER_PICTURE = "Page";

void readRegions(const XmlFile& file, pugi::xml_node holder, std::size_t picture, std::vector<AtlasRegion>& regions) {
    // Visits direct children only, so reading the root does not also pick up the regions nested in
    // a <Page>.
    for (const pugi::xml_node element : holder.children("SubTexture")) {
        AtlasRegion& region = regions.emplace_back(
            AtlasRegion{.name = element.attribute("name").value(), .region = file.area(element), .picture = picture});
        const Rect frame{file.numberOr(element, "frameX", 0), file.numberOr(element, "frameY", 0),
                         file.numberOr(element, "frameWidth", 0), file.numberOr(element, "frameHeight", 0)};
        // Without frameWidth or frameHeight the size falls back to 0, and the region keeps no
        // frame at all rather than an empty one.
        if (frame.width > 0 && frame.height > 0) {
            region.frame = frame;
        }
    }
}

} // namespace

std::vector<AtlasRegion> parseAtlas(std::string_view xml, const std::string& fileName) {
    const XmlFile file(xml, fileName, "TextureAtlas");
    std::vector<AtlasRegion> regions;
    readRegions(file, file.root(), 0, regions);
    std::size_t picture = 0;
    for (const pugi::xml_node page : file.root().children(FURTHER_PICTURE)) {
        // Counts up before the call, since 0 is taken by the root's own regions: the first <Page>
        // gets 1.
        readRegions(file, page, ++picture, regions);
    }
    return regions;
}

std::vector<std::string> morePictures(std::string_view xml, const std::string& fileName) {
    const XmlFile file(xml, fileName, "TextureAtlas");
    std::vector<std::string> names;
    for (const pugi::xml_node page : file.root().children(FURTHER_PICTURE)) {
        const std::string name = page.attribute("imagePath").value();
        // A name that climbs out of the atlas's folder, or has no file in it, is no picture of this atlas.
        if (name.empty() || name.find('/') != std::string::npos || name.starts_with('.')) {
            file.fail("a <Page> names no picture beside the atlas: \"" + name + "\"");
        }
        names.push_back(name);
    }
    return names;
}

TextureAtlas::TextureAtlas(TexturePtr page) : _page(std::move(page)) {}

TextureAtlas::TextureAtlas(TexturePtr page, std::string_view xml, const std::string& fileName)
    : TextureAtlas(std::vector{std::move(page)}, xml, fileName) {}

// The first picture becomes the page that texture() and addRegion use. An empty vector throws
// std::out_of_range here, before the XML is read.
TextureAtlas::TextureAtlas(const std::vector<TexturePtr>& pictures, std::string_view xml, const std::string& fileName)
    : TextureAtlas(pictures.at(0)) {
    for (const AtlasRegion& entry : parseAtlas(xml, fileName)) {
        // With two pictures the valid indices are 0 and 1, so a region in a second <Page>, which
        // has index 2, is refused.
        if (entry.picture >= pictures.size()) {
            throw platform::DecodeError(fileName,
                                        "the region \"" + entry.name + "\" lies on a picture that is missing");
        }
        const Texture& picture = *pictures[entry.picture];
        // Only the right and bottom edges need a test, as XmlFile::area has already refused
        // negative positions and sizes. An edge that equals the picture's width or height still
        // fits.
        if (entry.region.right() > picture.region().width || entry.region.bottom() > picture.region().height) {
            throw platform::DecodeError(fileName, "the region \"" + entry.name + "\" leaves the picture");
        }
        // A name that occurs twice in the description ends up with its last region.
        _textures[entry.name] = std::make_shared<Texture>(picture.page(), entry.region, entry.frame);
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
