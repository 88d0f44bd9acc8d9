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
};

/// Reads an atlas description; throws platform::DecodeError with the file's name.
std::vector<AtlasRegion> parseAtlas(std::string_view xml, const std::string& fileName);

/// The named regions of one page.
class TextureAtlas {
public:
    /// Starts without regions.
    explicit TextureAtlas(TexturePtr page);
    /// Throws platform::DecodeError, also for a region that leaves the page.
    TextureAtlas(TexturePtr page, std::string_view xml, const std::string& fileName);

    /// Replaces an earlier region of the same name.
    void addRegion(const AtlasRegion& region);

    /// None for a name that the atlas lacks.
    TexturePtr getTexture(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> names() const;
    /// The whole page.
    const TexturePtr& texture() const { return _page; }

private:
    TexturePtr _page;
    std::map<std::string, TexturePtr, std::less<>> _textures;
};

} // namespace scene
