/*
 * Holds a GL texture name that is either made at once in the current context or taken later from a
 * shared upload. While _upload is set, _name is still zero; settle() moves the name over and drops
 * the upload. name() goes through settle(), so asking for it may block. The destructor frees the
 * name by whichever route is still open.
 */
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

} // namespace

int GlTexture::levelsFor(const platform::Bitmap& bitmap, bool mipmaps) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const int longSide = std::max(bitmap.width(), bitmap.height());
    if (bitmap.pixels().empty() || longSide > largest) {
        throw MediaError(
            fmt::format("the GPU cannot hold a picture of {} x {} pixels", bitmap.width(), bitmap.height()));
    }
    // A long side of 1024 could halve through bit_width(1024) = 11 levels and is capped at 3; a
    // long side of 2 gets 2.
    return mipmaps ? std::min(static_cast<int>(std::bit_width(static_cast<unsigned>(longSide))), MAX_LEVELS) : 1;
}

GlTexture::GlTexture(const platform::Bitmap& bitmap, bool mipmaps, std::weak_ptr<const void> context,
                     const std::shared_ptr<GlUploader>& uploader)
    : _context(std::move(context)), _size{bitmap.width(), bitmap.height()}, _mipmaps(mipmaps), _uploader(uploader) {
    _name = GlUploader::makeTexture(bitmap, levelsFor(bitmap, mipmaps));
}

GlTexture::GlTexture(std::shared_ptr<GlUpload> upload, const std::shared_ptr<GlUploader>& uploader,
                     platform::PixelSize size, bool mipmaps, std::weak_ptr<const void> context)
    : _context(std::move(context)), _size(size), _mipmaps(mipmaps), _upload(std::move(upload)), _uploader(uploader) {}

GlTexture::~GlTexture() {
    if (_upload) {
        if (const auto uploader = _uploader.lock()) {
            // The uploader now answers for the name, made or not, so deleting it here too would
            // free it twice.
            uploader->abandon(*_upload);
            return;
        }
        // Its uploader has stopped, and the upload waits only to be called back.
        _upload->abandoned = true;
        _upload->onArrival = nullptr;
        _name = _upload->name;
    }
    // The name went with its context; deleting it now would act on whichever context is current.
    if (lost()) {
        return;
    }
    // Freeing a large page's memory costs software rendering milliseconds that the frame has no use for.
    if (const auto uploader = _uploader.lock(); uploader && uploader->retire(_name)) {
        return;
    }
    glDeleteTextures(1, &_name);
}

bool GlTexture::arrived() const {
    if (!_upload) {
        return true;
    }
    const auto uploader = _uploader.lock();
    // An uploader that waits skips this test, so settle() blocks until the upload is done.
    if (uploader && !uploader->waits() && !uploader->isDone(*_upload)) {
        return false;
    }
    settle();
    return true;
}

unsigned GlTexture::name() const {
    settle();
    return _name;
}

void GlTexture::settle() const {
    if (!_upload) {
        return;
    }
    const auto uploader = _uploader.lock();
    // With the uploader gone, the upload holds its final name, zero if none was made.
    _name = uploader ? uploader->settle(*_upload) : _upload->name;
    _upload.reset();
}

void GlTexture::refreshMipmaps() {
    if (_mipmaps) {
        glBindTexture(GL_TEXTURE_2D, name());
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace desktop
