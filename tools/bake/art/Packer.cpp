#include "bake/art/Packer.h"

#include <stb_rect_pack.h>

#include <algorithm>

namespace bake {

namespace {

constexpr int WIDTH_STEP = 32;
/// Sides are multiples of this, so that the first mipmap levels halve exactly.
constexpr int ALIGNMENT = 4;

std::optional<Packing> tryPacking(const std::vector<Size>& boxes, Size size, int heuristic) {
    std::vector<stbrp_rect> rects(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        rects[i].w = boxes[i].width + 2 * PADDING;
        rects[i].h = boxes[i].height + 2 * PADDING;
    }
    std::vector<stbrp_node> nodes(size.width);
    stbrp_context context;
    stbrp_init_target(&context, size.width, size.height, nodes.data(), size.width);
    stbrp_setup_heuristic(&context, heuristic);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    Packing packing{size};
    for (const stbrp_rect& rect : rects) {
        if (rect.was_packed == 0 || rect.y + rect.h > size.height) {
            return std::nullopt;
        }
        packing.corners.push_back({rect.x + PADDING, rect.y + PADDING});
    }
    return packing;
}

Size usedSize(const std::vector<Size>& boxes, const Packing& packing) {
    const auto aligned = [](int end) { return (end + PADDING + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT; };
    Size used;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        used.width = std::max(used.width, aligned(packing.corners[i].x + boxes[i].width));
        used.height = std::max(used.height, aligned(packing.corners[i].y + boxes[i].height));
    }
    return used;
}

/// The area, with a small charge for the longer side: of two nearly equal pages the squarer is better.
int cost(Size size) {
    const int longer = std::max(size.width, size.height);
    return size.width * size.height + longer * longer / 16;
}

} // namespace

std::optional<Packing> packInto(const std::vector<Size>& boxes, Size size) {
    if (boxes.empty()) {
        return Packing{size};
    }
    if (size.width <= 0 || size.height <= 0) {
        return std::nullopt;
    }
    auto packing = tryPacking(boxes, size, STBRP_HEURISTIC_Skyline_BL_sortHeight);
    return packing ? packing : tryPacking(boxes, size, STBRP_HEURISTIC_Skyline_BF_sortHeight);
}

std::optional<Packing> packTightly(const std::vector<Size>& boxes, int maxHeight) {
    std::optional<Packing> best;
    for (int width = WIDTH_STEP; width <= MAX_PAGE_SIDE; width += WIDTH_STEP) {
        if (auto packing = packInto(boxes, {width, maxHeight})) {
            packing->size = usedSize(boxes, *packing);
            if (!best || cost(packing->size) < cost(best->size)) {
                best = std::move(packing);
            }
        }
    }
    return best;
}

} // namespace bake
