#pragma once

#include "desktop/media/GlUploader.h"
#include "platform/Gpu.h"

namespace desktop {

/// A GL texture, which may outlive its context, and may still be on its way to the GPU.
class GlTexture final : public platform::GpuTexture {
public:
    /// `context` expires with the GL context. A texture is deleted on the thread of its context's `uploader`, if it
    /// has one. Throws MediaError for a picture that the GPU cannot hold.
    GlTexture(const platform::Bitmap& bitmap, bool mipmaps, std::weak_ptr<const void> context,
              const std::shared_ptr<GlUploader>& uploader = nullptr);
    /// Made by the uploader, which the texture waits for when it is drawn before it has arrived.
    GlTexture(std::shared_ptr<GlUpload> upload, const std::shared_ptr<GlUploader>& uploader, platform::PixelSize size,
              bool mipmaps, std::weak_ptr<const void> context);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    bool lost() const override { return _context.expired(); }
    bool arrived() const override;

    unsigned name() const;
    platform::PixelSize size() const { return _size; }
    bool hasMipmaps() const { return _mipmaps; }
    /// Brings the smaller levels up to date with the largest.
    void refreshMipmaps();

    /// How many levels a texture of the picture has. Throws MediaError for a picture that the GPU cannot hold.
    static int levelsFor(const platform::Bitmap& bitmap, bool mipmaps);

private:
    void settle() const;

    std::weak_ptr<const void> _context;
    platform::PixelSize _size;
    bool _mipmaps;
    mutable unsigned _name = 0;
    /// Until the texture has arrived.
    mutable std::shared_ptr<GlUpload> _upload;
    std::weak_ptr<GlUploader> _uploader;
};

} // namespace desktop
