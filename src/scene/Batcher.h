#pragma once

#include "platform/Gpu.h"
#include "scene/QuadShape.h"

#include <memory>
#include <vector>

namespace scene {

class TexturePage;

/// Gathers quads into as few draw calls as their order allows: one lasts until the clip or the blending changes, or a
/// page comes that it has no slot left for.
class Batcher {
public:
    void setScissor(const std::optional<platform::PixelRect>& scissor);
    void setBlending(bool blend);
    /// Room for one more quad that shows the page, or plain colour without one. The vertices come with their slot set.
    std::span<platform::GpuVertex, 4> addQuad(const std::shared_ptr<TexturePage>& page, Smoothing smoothing);
    void flush();
    /// Drops what was not drawn yet.
    void discard();

private:
    std::uint32_t slotFor(const std::shared_ptr<TexturePage>& page, bool smooth);

    /// Those of the quads gathered so far, then those of earlier draws.
    std::vector<platform::GpuVertex> _vertices;
    std::size_t _quadCount = 0;
    std::vector<platform::GpuTextureSlot> _slots;
    /// Beside the slots, whose textures they keep alive until the draw.
    std::vector<std::shared_ptr<TexturePage>> _pages;
    std::optional<platform::PixelRect> _scissor;
    bool _blend = true;
};

} // namespace scene
