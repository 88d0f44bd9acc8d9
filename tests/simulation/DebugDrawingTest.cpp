/*
 * Checks the debug layer's timed shapes and how shapes are drawn into a small bitmap. The layer
 * owns what is added and hands ownership back on removal, while drawing needs no layer at all.
 */
#include "simulation/debug/DebugLayer.h"

#include <gtest/gtest.h>

namespace simulation {
namespace {

constexpr std::uint32_t COLOUR = 0x80FF0000;

TEST(DebugLayer, ShapesStayUntilTheUpdateAfterTheirTimeRunsOut) {
    DebugLayer layer;
    layer.addObject(std::make_unique<DebugLine>(0, 0, 1, 1, COLOUR));
    layer.addObject(std::make_unique<DebugPoint>(0, 0, 1, COLOUR), 0.5);
    const DebugObject& kept = layer.addObject(std::make_unique<DebugPoint>(0, 0, 1, COLOUR), 9);
    // The returned pointer is a temporary, so kept is dangling after this line.
    EXPECT_EQ(layer.rmObject(kept)->lifetime, 9);
    // The line has no time of its own and goes at the first update. The point's 0.5 is used up in
    // the third, at 0.6, and the fourth removes it.
    for (const std::size_t left : {1, 1, 1, 0}) {
        layer.update(0.2);
        EXPECT_EQ(layer.objects().size(), left);
    }
}

TEST(DebugShapes, DrawClippedToTheBitmap) {
    platform::Bitmap bitmap(6, 4);
    DebugPoint(4, 1, 2, COLOUR).draw(bitmap);
    // Coordinates are cut to whole pixels, so the line runs down column 0 from row 1, and its rows
    // past 3 are dropped.
    DebugLine(0.9, 1.9, 0.2, 7, COLOUR).draw(bitmap);
    std::string picture;
    for (const platform::Rgba pixel : bitmap.pixels()) {
        picture += pixel == platform::Rgba{255, 0, 0, 0x80} ? '#' : '.';
    }
    EXPECT_EQ(picture, "...###"
                       "#.####"
                       "#..###"
                       "#.....");
}

} // namespace
} // namespace simulation
