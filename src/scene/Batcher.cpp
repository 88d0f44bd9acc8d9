#include "scene/Batcher.h"

#include "platform/Media.h"
#include "scene/TexturePage.h"

namespace scene {

using platform::GpuDraw;
using platform::GpuVertex;

void Batcher::setScissor(const std::optional<platform::PixelRect>& scissor) {
    if (scissor != _scissor) {
        flush();
        _scissor = scissor;
    }
}

void Batcher::setBlending(bool blend) {
    if (blend != _blend) {
        flush();
        _blend = blend;
    }
}

std::span<GpuVertex, 4> Batcher::addQuad(const std::shared_ptr<TexturePage>& page, Smoothing smoothing) {
    if (_vertices.size() == 4 * GpuDraw::MAX_QUADS) {
        flush();
    }
    const GpuVertex blank{.slot = page ? slotFor(page, smoothing == Smoothing::Bilinear) : GpuVertex::NO_TEXTURE};
    _vertices.insert(_vertices.end(), 4, blank);
    return std::span(_vertices).last<4>();
}

std::uint32_t Batcher::slotFor(const std::shared_ptr<TexturePage>& page, bool smooth) {
    for (std::uint32_t slot = 0; slot < _slots.size(); ++slot) {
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
    if (!_vertices.empty()) {
        platform::media().gpu.draw({_vertices, _slots, _blend, _scissor});
    }
    discard();
}

void Batcher::discard() {
    _vertices.clear();
    _slots.clear();
    _pages.clear();
}

} // namespace scene
