/*
 * Gives each test a started engine on an 800 x 600 stage, and turns pixels, points and rectangles
 * into text so that a failed expectation shows its numbers.
 */
#include "support/graphics/GraphicsFixture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace support {

namespace {
constexpr int TOLERANCE = 2;
}

// Members are built in the order of their declaration, so the host and the media exist before the
// engine and outlive it.
GraphicsFixture::GraphicsFixture(scene::Engine::RootFactory makeRoot) : engine(std::move(makeRoot), {0, 0, 800, 600}) {
    scene::BitmapFont::registerFont(blockFont());
    engine.start();
}

GraphicsFixture::~GraphicsFixture() {
    // The switch is static, so a test that turned it on would otherwise hand it to the next one.
    scene::Engine::setHandleLostContext(false);
}

::testing::AssertionResult isColour(platform::Rgba pixel, scene::Colour colour, int alpha) {
    const platform::Rgba wanted = platform::Rgba::of(colour);
    // The channel that is furthest off decides: against pure red, 254, 1, 0 passes with a
    // difference of 1, while 252, 0, 0 fails with 3.
    const int difference = std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g),
                                     std::abs(pixel.b - wanted.b), std::abs(pixel.a - alpha)});
    return ::testing::AssertionResult(difference <= TOLERANCE)
           << fmt::format("the pixel is {:02X}{:02X}{:02X} with alpha {}", pixel.r, pixel.g, pixel.b, pixel.a);
}

} // namespace support

namespace scene {

std::ostream& operator<<(std::ostream& out, const Point& point) {
    return out << fmt::format("({}, {})", point.x, point.y);
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

} // namespace scene
