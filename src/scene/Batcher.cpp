/*
 * Gathers quads into a pending draw and sends it off once a shared setting changes or its room
 * runs out. addFirstQuad takes the quads that the inline path in the header cannot: those with a
 * new page or smoothing, no page, or no room. A caller must fill a quad's vertices before asking
 * for the next, which may draw or move them, and must flush after the last.
 */
#include "scene/Batcher.h"

#include "platform/Media.h"
#include "scene/TexturePage.h"

#include <algorithm>

namespace scene {

using platform::GpuDraw;
using platform::GpuVertex;

void Batcher::changeScissor(const std::optional<platform::PixelRect>& scissor) {
    flush();
    _scissor = scissor;
}

void Batcher::changeBlending(bool blend) {
    flush();
    _blend = blend;
}

std::span<GpuVertex, 4> Batcher::addFirstQuad(const std::shared_ptr<TexturePage>& page, Smoothing smoothing) {
    if (_quadCount == GpuDraw::MAX_QUADS) {
        flush();
    }
    // Found before the quad count is read below, because slotFor may flush and set the count back
    // to 0.
    const std::uint32_t slot = page ? slotFor(page, smoothing == Smoothing::Bilinear) : GpuVertex::NO_TEXTURE;
    if (page) {
        _lastPage = page;
        _lastSmoothing = smoothing;
        _lastSlot = slot;
    }
    // The vertices stay allocated between draws and are only ever written over.
    const std::size_t first = 4 * _quadCount++;
    if (_vertices.size() < first + 4) {
        _vertices.resize(std::max(2 * _vertices.size(), first + 4));
    }
    const auto quad = std::span(_vertices).subspan(first).first<4>();
    for (GpuVertex& vertex : quad) {
        vertex.slot = slot;
    }
    return quad;
}

std::uint32_t Batcher::slotFor(const std::shared_ptr<TexturePage>& page, bool smooth) {
    for (std::uint32_t slot = 0; slot < _slots.size(); ++slot) {
        // One page wanted both smooth and not smooth takes two slots.
        if (_pages[slot] == page && _slots[slot].smooth == smooth) {
            return slot;
        }
    }
    if (_slots.size() == GpuDraw::MAX_TEXTURES) {
        flush();
    }
    _slots.push_back({&page->gpuTexture(), smooth});
    _pages.push_back(page);
    return static_cast<std::uint32_t>(_slots.size() - 1);
}

void Batcher::flush() {
    if (_quadCount > 0) {
        platform::media().gpu.draw({std::span(_vertices).first(4 * _quadCount), _slots, _blend, _scissor});
    }
    discard();
}

void Batcher::discard() {
    _lastPage = nullptr;
    _quadCount = 0;
    _slots.clear();
    _pages.clear();
}

} // namespace scene
