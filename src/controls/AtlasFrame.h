#pragma once

#include "foundation/util/Error.h"
#include "scene/TextureAtlas.h"

#include <string>
#include <string_view>

namespace controls {

/// A frame that an atlas must have. Atlases are trusted data, so a missing frame is a fault that is named.
inline scene::TexturePtr requireFrame(const scene::TextureAtlas& atlas, std::string_view name) {
    scene::TexturePtr texture = atlas.getTexture(name);
    if (!texture) {
        throw zintar::util::Error("The atlas has no frame '" + std::string(name) + "'");
    }
    return texture;
}

} // namespace controls
