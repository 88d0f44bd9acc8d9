#pragma once

#include "scene/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

/// One "SubTexture" of an atlas description, in texels.
struct AtlasRegion {
    std::string name;
    Rect region;
    std::optional<Rect> frame;
    /// The picture that holds it: 0 is the atlas's own, and a higher one the <Page> of that number inside it.
    std::size_t picture = 0;
};

/// Reads an atlas description; throws platform::DecodeError with the file's name.
std::vector<AtlasRegion> parseAtlas(std::string_view xml, const std::string& fileName);

/// The file names of an atlas's further pictures, beside its own: a page larger than a texture may be is baked as
/// several. Throws as parseAtlas does.
std::vector<std::string> morePictures(std::string_view xml, const std::string& fileName);

/// The named regions of one page.
class TextureAtlas {
public:
    /// Starts without regions.
    explicit TextureAtlas(TexturePtr page);
    /// Throws platform::DecodeError, also for a region that leaves the page.
    TextureAtlas(TexturePtr page, std::string_view xml, const std::string& fileName);
    /// The same over the atlas's own picture and its further ones, in the order of the description.
    TextureAtlas(const std::vector<TexturePtr>& pictures, std::string_view xml, const std::string& fileName);

    /// Replaces an earlier region of the same name.
    void addRegion(const AtlasRegion& region);

    /// None for a name that the atlas lacks.
    TexturePtr getTexture(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> names() const;
    /// The whole of the atlas's own picture.
    const TexturePtr& texture() const { return _page; }

private:
    TexturePtr _page;
    std::map<std::string, TexturePtr, std::less<>> _textures;
};

} // namespace scene
