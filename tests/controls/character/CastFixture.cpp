/*
 * Builds a texture atlas from the animation tables in the configuration, so that a test can look
 * up every frame they name without picture files. The configuration is loaded before the atlas is
 * made from it, and disposed with the fixture.
 */
#include "controls/character/CastFixture.h"

#include <set>
#include <string>

namespace support {

CastFixture::CastFixture() {
    app::Config::initialize(false);
    atlas = makeCastAtlas();
}

CastFixture::~CastFixture() {
    app::Config::dispose();
}

std::shared_ptr<scene::TextureAtlas> CastFixture::makeCastAtlas(double size) {
    // The set drops duplicates, so a picture shared by several animations gets one region.
    std::set<std::string> names{"hair_back", "accessories_back",  "body",      "torso",
                                "head",      "accessories_front", "hair_front"};
    for (const auto& [layer, table] : app::Config::at("character_animation").members()) {
        for (const auto& [name, frames] : table.members()) {
            for (const zintar::config::ConfigNode& frame : frames.items()) {
                names.insert(frame["image"].text());
            }
        }
    }
    // A size of 20 gives regions 40 texels square.
    const double texels = size * 2;
    auto result =
        std::make_shared<scene::TextureAtlas>(scene::Texture::empty(size, size * static_cast<double>(names.size()), 2));
    double y = 0;
    for (const std::string& name : names) {
        result->addRegion({name, {0, y, texels, texels}, std::nullopt});
        y += texels;
    }
    return result;
}

} // namespace support
