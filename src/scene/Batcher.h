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
    void setScissor(const std::optional<platform::PixelRect>& scissor) {
        if (scissor != _scissor) {
            changeScissor(scissor);
        }
    }
    void setBlending(bool blend) {
        if (blend != _blend) {
            changeBlending(blend);
        }
    }
    /// Room for one more quad that shows the page, or plain colour without one. The vertices come with their slot set.
    std::span<platform::GpuVertex, 4> addQuad(const std::shared_ptr<TexturePage>& page, Smoothing smoothing) {
        const std::size_t first = 4 * _quadCount;
        // Nearly every quad shows the page of the one before, in a batch with room for it.
        if (page && page == _lastPage && smoothing == _lastSmoothing && first + 4 <= _vertices.size() &&
            _quadCount < platform::GpuDraw::MAX_QUADS) {
            ++_quadCount;
            const auto quad = std::span(_vertices).subspan(first).first<4>();
            for (platform::GpuVertex& vertex : quad) {
                vertex.slot = _lastSlot;
            }
            return quad;
        }
        return addFirstQuad(page, smoothing);
    }
    void flush();
    /// Drops what was not drawn yet.
    void discard();

private:
    void changeScissor(const std::optional<platform::PixelRect>& scissor);
    void changeBlending(bool blend);
    std::span<platform::GpuVertex, 4> addFirstQuad(const std::shared_ptr<TexturePage>& page, Smoothing smoothing);
    std::uint32_t slotFor(const std::shared_ptr<TexturePage>& page, bool smooth);

    /// Those of the quads gathered so far, then those of earlier draws.
    std::vector<platform::GpuVertex> _vertices;
    std::size_t _quadCount = 0;
    std::vector<platform::GpuTextureSlot> _slots;
    /// Beside the slots, whose textures they keep alive until the draw.
    std::vector<std::shared_ptr<TexturePage>> _pages;
    /// The slot of the last quad's page, while it is still in the batch.
    std::shared_ptr<TexturePage> _lastPage;
    Smoothing _lastSmoothing = Smoothing::Bilinear;
    std::uint32_t _lastSlot = 0;
    std::optional<platform::PixelRect> _scissor;
    bool _blend = true;
};

} // namespace scene
