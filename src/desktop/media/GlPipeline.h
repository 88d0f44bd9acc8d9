#pragma once

#include "platform/Gpu.h"

#include <array>

namespace desktop {

/// The programs, buffers and samplers of one GL context. They go when the context does.
class GlPipeline {
public:
    /// The environment variable that, set to 1, has a software rasteriser draw as a GPU does, one call a draw, so
    /// that the way of drawing that every GPU takes is run and tested where there is none.
    static constexpr const char* FORCE_GPU_PATH = "PLIMBO_GPU_PATH";

    GlPipeline();

    /// Says where the pixels that vertices name lie in clip space: x * scale + offset, and likewise y.
    struct Projection {
        float scaleX;
        float scaleY;
        float offsetX;
        float offsetY;
    };

    /// Draws into the current framebuffer, viewport and scissor.
    void draw(const platform::GpuDraw& draw, const Projection& projection);
    /// On by itself for a software rasteriser, unless FORCE_GPU_PATH says otherwise: it samples every bound texture for
    /// every pixel but finds draw calls cheap. A draw then goes to GL as one call for each run of quads that share a
    /// texture.
    void setSplitsByTexture(bool splits);
    bool splitsByTexture() const { return _splitsByTexture; }
    /// The calls made of draws so far, one for each draw unless draws are split.
    int glDrawCalls() const { return _glDrawCalls; }
    /// Whether the driver rasterises in software, building its code for each kind of draw as it first meets it.
    bool rendersInSoftware() const { return _software; }
    /// A framebuffer object for textures to be attached to.
    unsigned framebuffer() const { return _framebuffer; }

private:
    struct Program {
        unsigned name = 0;
        int projection = -1;
    };

    void use(std::span<const platform::GpuTextureSlot> textures, const Projection& projection);
    const Program& programFor(std::size_t textureCount);

    /// By whether the draws are split, then one for each number of textures, built when first needed.
    std::array<std::array<Program, platform::GpuDraw::MAX_TEXTURES + 1>, 2> _programs;
    /// By whether they smooth, then by whether they use mipmaps.
    std::array<std::array<unsigned, 2>, 2> _samplers{};
    unsigned _framebuffer = 0;
    /// Holds the vertices for a GPU, which a software rasteriser reads from memory instead.
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    bool _splitsByTexture = false;
    bool _software = false;
    int _glDrawCalls = 0;
};

} // namespace desktop
