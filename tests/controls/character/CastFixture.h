#pragma once

#include "app/Config.h"
#include "scene/TextureAtlas.h"
#include "support/graphics/OffscreenMedia.h"

#include <gtest/gtest.h>

#include <memory>

namespace support {

/// The shipped configuration and an atlas that has, as blank pictures of one size, every frame that a character or a
/// mascot names.
class CastFixture : public ::testing::Test {
protected:
    CastFixture();
    ~CastFixture() override;

    static std::shared_ptr<scene::TextureAtlas> makeCastAtlas(double size = 20);

    TestHost host;
    OffscreenMedia media{host};
    std::shared_ptr<scene::TextureAtlas> atlas;
};

} // namespace support
