#include "desktop/media/GlTexture.h"

#include "desktop/media/MediaError.h"
#include "desktop/media/MipmapLevels.h"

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

/// Sends the largest level, and fills `below`, unless it is empty, with the next one.
void upload(const platform::Bitmap& bitmap, std::vector<platform::Rgba>& below) {
    const platform::PixelSize size{bitmap.width(), bitmap.height()};
    if (bitmap.premultiplied()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels().data());
        if (!below.empty()) {
            halve(bitmap.pixels().data(), size, below.data());
        }
        return;
    }
    const auto width = static_cast<std::size_t>(bitmap.width());
    std::vector<platform::Rgba> strip(width * std::min(STRIP_ROWS, bitmap.height()));
    for (int top = 0; top < bitmap.height(); top += STRIP_ROWS) {
        const int rows = std::min(STRIP_ROWS, bitmap.height() - top);
        platform::premultiply(&bitmap.pixels()[top * width], strip.data(), rows * width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        if (!below.empty()) {
            halve(strip.data(), {size.width, rows}, &below[top / 2 * halfSide(size.width)]);
        }
    }
}

/// Each level from the one above, as in `halve`.
void uploadSmallerLevels(std::vector<platform::Rgba> level, platform::PixelSize size, int levels) {
    for (int index = 1; index < levels; ++index) {
        size = {halfSide(size.width), halfSide(size.height)};
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        if (index + 1 < levels) {
            std::vector<platform::Rgba> next(static_cast<std::size_t>(halfSide(size.width)) * halfSide(size.height));
            halve(level.data(), size, next.data());
            level = std::move(next);
        }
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
    // Where the sides halve cleanly the levels are made here, as the driver would make them.
    const bool halving = levels > 1 && halvesCleanly(_size, levels);
    std::vector<platform::Rgba> below;
    if (halving) {
        below.resize(static_cast<std::size_t>(halfSide(_size.width)) * halfSide(_size.height));
    }
    upload(bitmap, below);
    if (halving) {
        uploadSmallerLevels(std::move(below), _size, levels);
    } else {
        refreshMipmaps();
    }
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
