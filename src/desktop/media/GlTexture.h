#pragma once

#include "platform/Gpu.h"

namespace desktop {

/// A GL texture, which may outlive its context.
class GlTexture final : public platform::GpuTexture {
public:
    /// `context` expires with the GL context.
    GlTexture(const platform::Bitmap& bitmap, bool mipmaps, std::weak_ptr<const void> context);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    bool lost() const override { return _context.expired(); }

    unsigned name() const { return _name; }
    platform::PixelSize size() const { return _size; }
    bool hasMipmaps() const { return _mipmaps; }
    /// Brings the smaller levels up to date with the largest.
    void refreshMipmaps();

private:
    std::weak_ptr<const void> _context;
    platform::PixelSize _size;
    bool _mipmaps;
    unsigned _name = 0;
};

} // namespace desktop
