#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace platform {

/// A picture in the GPU's memory, with premultiplied alpha.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;

    /// True once the context that held it has gone; it must then be made again.
    virtual bool lost() const = 0;
    /// False while a texture that was sent is still on its way. One that is drawn before waits for itself.
    virtual bool arrived() const = 0;
};

struct GpuVertex {
    /// Stands for a slot in a vertex that shows its colour alone.
    static constexpr std::uint32_t NO_TEXTURE = 255;

    /// In pixels of the target, from its top-left corner.
    float x = 0;
    float y = 0;
    /// In fractions of the whole texture.
    float u = 0;
    float v = 0;
    /// Premultiplied; multiplies the texture.
    Rgba colour;
    /// Which of the draw's textures the quad shows.
    std::uint32_t slot = NO_TEXTURE;
};

struct GpuTextureSlot {
    const GpuTexture* texture = nullptr;
    bool smooth = true;

    bool operator==(const GpuTextureSlot&) const = default;
};

/// One draw call. Every four vertices are a quad of the triangles 0-1-2 and 1-3-2; none is culled.
struct GpuDraw {
    static constexpr std::size_t MAX_QUADS = 16384;
    static constexpr std::size_t MAX_TEXTURES = 4;

    std::span<const GpuVertex> vertices;
    std::span<const GpuTextureSlot> textures;
    /// False replaces the target's pixels, alpha included.
    bool blend = true;
    std::optional<PixelRect> scissor;
};

/// Draws textured quads. Drawing happens in passes, which do not nest.
class Gpu {
public:
    virtual ~Gpu() = default;

    virtual std::unique_ptr<GpuTexture> createTexture(const Bitmap& bitmap, bool mipmaps) = 0;
    /// Like createTexture, but the upload goes on beside the frames, which a large picture would hold up.
    /// `onArrival` is called between frames once the texture has arrived, unless the texture has gone by then.
    virtual std::unique_ptr<GpuTexture> sendTexture(std::shared_ptr<const Bitmap> bitmap, bool mipmaps,
                                                    std::function<void()> onArrival) = 0;

    /// Begins a pass on the cleared screen and answers its size in true pixels, which follows the window.
    virtual PixelSize beginScreenPass(Rgba background) = 0;
    /// Begins a pass on a texture, whose pixels stay as they are until drawn over.
    virtual void beginTexturePass(GpuTexture& target) = 0;
    virtual void draw(const GpuDraw& draw) = 0;
    virtual void endPass() = 0;
};

} // namespace platform
