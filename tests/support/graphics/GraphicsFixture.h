#pragma once

#include "scene/Engine.h"
#include "support/graphics/OffscreenMedia.h"
#include "support/graphics/Samples.h"

#include <gtest/gtest.h>

namespace support {

/// A running engine with an empty black stage of 800 x 600, and the block font as "default".
class GraphicsFixture : public ::testing::Test {
protected:
    /// `makeRoot` is called in the first frame.
    explicit GraphicsFixture(scene::Engine::RootFactory makeRoot = nullptr);
    ~GraphicsFixture() override;

    TestHost host;
    OffscreenMedia media{host};
    scene::Engine engine;
    scene::Stage& stage = engine.stage();
};

/// Plain colours that a test can tell apart in a single pixel.
inline constexpr scene::Colour RED = 0xFF0000;
inline constexpr scene::Colour GREEN = 0x00FF00;
inline constexpr scene::Colour BLUE = 0x0000FF;

/// Whether a pixel is that colour and alpha, give or take rounding: `EXPECT_TRUE(isColour(pixel, 0xFF0000))`.
::testing::AssertionResult isColour(platform::Rgba pixel, scene::Colour colour, int alpha = 255);

} // namespace support

namespace scene {
std::ostream& operator<<(std::ostream& out, const Point& point);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
} // namespace scene
