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

void upload(const platform::Bitmap& bitmap) {
    if (bitmap.premultiplied()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels().data());
        return;
    }
    const auto width = static_cast<std::size_t>(bitmap.width());
    std::vector<platform::Rgba> strip(width * std::min(STRIP_ROWS, bitmap.height()));
    for (int top = 0; top < bitmap.height(); top += STRIP_ROWS) {
        const int rows = std::min(STRIP_ROWS, bitmap.height() - top);
        platform::premultiply(&bitmap.pixels()[top * width], strip.data(), rows * width);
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
