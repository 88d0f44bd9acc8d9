/*
 * Checks where a selection border puts its particles, how they march round the rectangle and how
 * they spin. Each test sets a border up with a blank texture and four particles, then calls
 * update(), where a step of zero places them without moving time on.
 */
#include "controls/SelectionBorder.h"

#include "scene/Texture.h"
#include "support/graphics/GraphicsFixture.h"

#include <gtest/gtest.h>

namespace {

using controls::SelectionBorder;

/// Textures need the GPU.
using SelectionBorderTest = support::GraphicsFixture;

// Four particles stand a quarter of the way round from each other, and a march speed of 0.25 takes
// each to its neighbour's place in one second. Only red is halved: 0.5 of 255 cuts down to 0x7F,
// and the other two channels stay full.
SelectionBorder::Settings settings(double borderScale) {
    return {.count = 4, .borderScale = borderScale, .marchSpeed = 0.25, .rotationSpeedVariance = 0.5, .r = 0.5};
}

TEST_F(SelectionBorderTest, ParticlesMarchClockwiseFromTheTopLeftCorner) {
    SelectionBorder border(100, 50);
    border.setup(settings(1), scene::Texture::empty(8, 8));
    border.update(0);
    // The way round is 300 long, so the particles stand at 0, 75, 150 and 225. The last two are on
    // the right and bottom sides, which lie one short of the full size, at 99 and 49.
    const struct {
        double x;
        double y;
    } expected[] = {{0, 0}, {75, 0}, {99, 49}, {24, 49}};
    ASSERT_EQ(border.particles().size(), 4U);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(border.particles()[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(border.particles()[i].y, expected[i].y) << i;
        EXPECT_EQ(border.particles()[i].colour, 0x7FFFFFU);
    }
    // A quarter of a trip later each stands where the next one stood, and the last has come round to the start.
    border.update(1);
    EXPECT_DOUBLE_EQ(border.particles()[0].x, 75);
    EXPECT_DOUBLE_EQ(border.particles()[3].x, 0);
    EXPECT_DOUBLE_EQ(border.particles()[3].y, 0);
}

TEST_F(SelectionBorderTest, ALargerRectangleIsCentredOnTheSelection) {
    SelectionBorder border(100, 50);
    border.setup(settings(2), scene::Texture::empty(8, 8));
    border.update(0);
    // Twice the size is 200 x 100, so half of the extra 100 and 50 hangs over at the left and the
    // top.
    EXPECT_DOUBLE_EQ(border.particles()[0].x, -50);
    EXPECT_DOUBLE_EQ(border.particles()[0].y, -25);
}

TEST_F(SelectionBorderTest, EveryNewBorderDrawsTheSameSpeedsAndIsSetUpOnce) {
    SelectionBorder first(10, 10);
    first.setup(settings(1), scene::Texture::empty(8, 8));
    SelectionBorder second(10, 10);
    second.setup(settings(1), scene::Texture::empty(8, 8));
    // The second setup asks for nine particles and is ignored; the count stays at four.
    second.setup({.count = 9}, scene::Texture::empty(8, 8));
    ASSERT_EQ(second.particles().size(), 4U);
    first.update(1);
    second.update(1);
    for (std::size_t i = 0; i < 4; ++i) {
        // Exact equality: both borders draw the same row of random speeds, though the speeds
        // differ within one border.
        EXPECT_EQ(first.particles()[i].rotation, second.particles()[i].rotation);
    }
    EXPECT_NE(first.particles()[0].rotation, first.particles()[1].rotation);
}

} // namespace
