/*
 * Checks that the mipmap levels of a GlTexture match, texel for texel, those that glGenerateMipmap
 * makes from the same premultiplied picture. Noise of many sizes is uploaded twice, once by plain
 * GL calls and once through GlTexture, and each smaller level is read back through a framebuffer.
 * All of it needs a current GL context, which the OffscreenMedia in the test provides.
 */
#include "desktop/media/GlTexture.h"
#include "support/graphics/OffscreenMedia.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

namespace desktop {
namespace {

using platform::Bitmap;
using platform::PixelSize;
using platform::Rgba;

constexpr int LEVELS = 3;

// Attaches one level to a temporary framebuffer, as GLES has no call that reads a texture
// directly. The size must be that of the level itself, not of the whole texture. Framebuffer 0 is
// bound again afterwards.
std::vector<Rgba> readLevel(unsigned texture, int level, PixelSize size) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    std::vector<Rgba> texels(static_cast<std::size_t>(size.width) * size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return texels;
}

/// The driver's own levels of the premultiplied picture.
std::vector<std::vector<Rgba>> driverLevels(const Bitmap& premultiplied, int levels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The storage has exactly this many levels, so glGenerateMipmap stops there instead of going
    // down to a single texel.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, premultiplied.width(), premultiplied.height());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, premultiplied.width(), premultiplied.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    std::vector<std::vector<Rgba>> found;
    PixelSize size{premultiplied.width(), premultiplied.height()};
    // Level 0 is the picture itself and is left out, so level 1 is found at index 0.
    for (int level = 1; level < levels; ++level) {
        // Sides halve rounding down and stay at least 1, as GL defines its levels: 7 x 5 becomes 3
        // x 2, then 1 x 1.
        size = {std::max(1, size.width / 2), std::max(1, size.height / 2)};
        found.push_back(readLevel(texture, level, size));
    }
    glDeleteTextures(1, &texture);
    return found;
}

// The generator comes by reference and moves on, so each call gives a different picture, and the
// same ones on each run.
Bitmap noise(PixelSize size, std::mt19937& random) {
    Bitmap bitmap(size.width, size.height);
    for (Rgba& pixel : bitmap.pixels()) {
        pixel = std::bit_cast<Rgba>(static_cast<std::uint32_t>(random()));
    }
    return bitmap;
}

TEST(Texture, ItsSmallerLevelsAreThoseThatTheDriverWouldMake) {
    support::TestHost host;
    const support::OffscreenMedia media(host);
    std::mt19937 random(15);
    // Sides that halve cleanly, those of one texel among them, and some that do not, which the driver halves itself.
    const PixelSize sizes[] = {{8, 8},       {4, 12},      {2, 16}, {16, 2}, {1, 8},   {8, 1}, {128, 72},
                               {1480, 2124}, {2332, 1352}, {6, 10}, {7, 5},  {33, 17}, {1, 5}};
    for (const PixelSize size : sizes) {
        for (const bool premultiplied : {true, false}) {
            Bitmap picture = noise(size, random);
            Bitmap expected = picture;
            // The reference is premultiplied in both rounds. A straight picture must therefore be
            // premultiplied before its levels are made, as averaging first would give other
            // colours.
            expected.premultiply();
            if (premultiplied) {
                picture.premultiply();
            }
            // A full chain has as many levels as the longer side has bits: 5 gives 3 levels, of 5,
            // 2 and 1 texels. Asking for more than that would be an error in glTexStorage2D.
            const int levels = std::min(
                static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.width, size.height)))), LEVELS);
            const auto driver = driverLevels(expected, levels);
            const GlTexture texture(picture, true, std::make_shared<int>(0));
            PixelSize levelSize = size;
            for (int level = 1; level < levels; ++level) {
                levelSize = {std::max(1, levelSize.width / 2), std::max(1, levelSize.height / 2)};
                const std::vector<Rgba> made = readLevel(texture.name(), level, levelSize);
                // The index of the first texel that differs, which equals the number of texels
                // when none does.
                const auto differing = std::ranges::mismatch(made, driver[level - 1]).in1 - made.begin();
                EXPECT_EQ(differing, std::ssize(made))
                    << "texels alike before the first that differs, "
                    << fmt::format("level {} of {} x {}, {}", level, size.width, size.height,
                                   premultiplied ? "premultiplied" : "straight");
            }
        }
    }
}

} // namespace
} // namespace desktop
