#include "desktop/media/GlTexture.h"

#include "desktop/media/MediaError.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>

namespace desktop {

namespace {

/// Smaller levels would blend the regions of an atlas into each other.
constexpr int MAX_LEVELS = 3;
/// Pixels are premultiplied in strips of rows, so that a large page needs no second copy.
constexpr int STRIP_ROWS = 64;

/// Red and blue share one multiplication, as neither product spills out of its 16 bits; with w = v + 128,
/// (w + (w >> 8)) >> 8 is v / 255 rounded, for every v up to 255 * 255.
static_assert(std::endian::native == std::endian::little, "a pixel read as a word has red in its lowest byte");
constexpr std::uint32_t RED_AND_BLUE = 0x00FF00FFU;
constexpr std::uint32_t HALF_OF_EACH = 0x00800080U;

// Every pixel of every page passes through here, which the sanitizers would make the slowest part of a test. As a word,
// a pixel takes two multiplications and no division.
[[gnu::no_sanitize("address", "undefined"), gnu::optimize("O3")]] void
premultiply(const platform::Rgba* from, platform::Rgba* to, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        auto pixel = std::bit_cast<std::uint32_t>(from[i]);
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t redAndBlue = (pixel & RED_AND_BLUE) * alpha + HALF_OF_EACH;
        redAndBlue = ((redAndBlue + ((redAndBlue >> 8) & RED_AND_BLUE)) >> 8) & RED_AND_BLUE;
        std::uint32_t green = ((pixel >> 8) & 0xFFU) * alpha + 0x80U;
        green = ((green + (green >> 8)) >> 8) & 0xFFU;
        pixel = redAndBlue | (green << 8) | (alpha << 24);
        to[i] = std::bit_cast<platform::Rgba>(pixel);
    }
}

void upload(const platform::Bitmap& bitmap) {
    const auto width = static_cast<std::size_t>(bitmap.width());
    std::vector<platform::Rgba> strip(width * std::min(STRIP_ROWS, bitmap.height()));
    for (int top = 0; top < bitmap.height(); top += STRIP_ROWS) {
        const int rows = std::min(STRIP_ROWS, bitmap.height() - top);
        premultiply(&bitmap.pixels()[top * width], strip.data(), rows * width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
}

} // namespace

GlTexture::GlTexture(const platform::Bitmap& bitmap, bool mipmaps, std::weak_ptr<const void> context)
    : _context(std::move(context)), _size{bitmap.width(), bitmap.height()}, _mipmaps(mipmaps) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const int longSide = std::max(_size.width, _size.height);
    if (bitmap.pixels().empty() || longSide > largest) {
        throw MediaError(fmt::format("the GPU cannot hold a picture of {} x {} pixels", _size.width, _size.height));
    }
    const int levels =
        mipmaps ? std::min(static_cast<int>(std::bit_width(static_cast<unsigned>(longSide))), MAX_LEVELS) : 1;
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, _size.width, _size.height);
    upload(bitmap);
    refreshMipmaps();
}

GlTexture::~GlTexture() {
    if (!lost()) {
        glDeleteTextures(1, &_name);
    }
}

void GlTexture::refreshMipmaps() {
    if (_mipmaps) {
        glBindTexture(GL_TEXTURE_2D, _name);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace desktop
