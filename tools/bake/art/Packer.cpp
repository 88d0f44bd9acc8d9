#include "bake/art/Packer.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

namespace bake {

namespace {

constexpr int WIDTH_STEP = 32;
/// Sides are multiples of this, so that the first mipmap levels halve exactly.
constexpr int ALIGNMENT = 4;
/// Beyond any page, for the shape that a page would take unbounded.
constexpr int UNBOUNDED_SIDE = 2 * MAX_PAGE_SIDE;
/// A page more is taken where it saves more than one part in this many of the texels.
constexpr std::int64_t MORE_PAGES_SAVE_AT_LEAST_OF = 20;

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

std::int64_t paddedArea(Size box) {
    return std::int64_t{box.width + 2 * PADDING} * (box.height + 2 * PADDING);
}

/// The boxes after the first `together`, largest first by `measure`.
std::vector<std::size_t> rankedRest(const std::vector<Size>& boxes, std::size_t together,
                                    const std::function<std::int64_t(Size)>& measure) {
    std::vector<std::size_t> rest(boxes.size() - together);
    std::iota(rest.begin(), rest.end(), together);
    std::ranges::stable_sort(rest, std::greater{}, [&](std::size_t i) { return measure(boxes[i]); });
    return rest;
}

std::vector<std::vector<std::size_t>> startShares(const std::vector<Size>& boxes, std::size_t together,
                                                  std::size_t count, std::vector<std::int64_t>& areas) {
    std::vector<std::vector<std::size_t>> pages(count);
    areas.assign(count, 0);
    for (std::size_t i = 0; i < together; ++i) {
        pages.front().push_back(i);
        areas.front() += paddedArea(boxes[i]);
    }
    return pages;
}

/// Shares the boxes out among `count` pages, the largest first onto the page with the least area so far, so that
/// the pages come out of about the same size. The first `together` boxes start the first page.
std::vector<std::vector<std::size_t>> shareByArea(const std::vector<Size>& boxes, std::size_t together,
                                                  std::size_t count) {
    std::vector<std::int64_t> areas;
    auto pages = startShares(boxes, together, count, areas);
    for (const std::size_t i : rankedRest(boxes, together, paddedArea)) {
        const auto emptiest = std::ranges::min_element(areas) - areas.begin();
        pages[emptiest].push_back(i);
        areas[emptiest] += paddedArea(boxes[i]);
    }
    return pages;
}

/// Shares the boxes out among `count` pages in the order given, each page taking its part of the area in turn.
std::vector<std::vector<std::size_t>> shareInTurn(const std::vector<Size>& boxes, std::size_t together,
                                                  std::size_t count, const std::vector<std::size_t>& order) {
    std::vector<std::int64_t> areas;
    auto pages = startShares(boxes, together, count, areas);
    std::int64_t total = 0;
    for (const Size box : boxes) {
        total += paddedArea(box);
    }
    std::int64_t sharedOut = areas.front();
    std::size_t page = 0;
    for (const std::size_t i : order) {
        const auto share = static_cast<std::int64_t>(page + 1) * total / static_cast<std::int64_t>(count);
        if (sharedOut >= share && page + 1 < count) {
            ++page;
        }
        pages[page].push_back(i);
        sharedOut += paddedArea(boxes[i]);
    }
    return pages;
}

/// The widest boxes together on the first pages and the narrowest on the last, so that wide ones, which fill their
/// rows, do not leave the rows of a page that is tall for another box half empty.
std::vector<std::vector<std::size_t>> shareByWidth(const std::vector<Size>& boxes, std::size_t together,
                                                   std::size_t count) {
    return shareInTurn(boxes, together, count,
                       rankedRest(boxes, together, [](Size box) { return std::int64_t{box.width}; }));
}

std::vector<Size> sizesOf(const std::vector<Size>& boxes, const std::vector<std::size_t>& share) {
    std::vector<Size> sizes;
    sizes.reserve(share.size());
    for (const std::size_t i : share) {
        sizes.push_back(boxes[i]);
    }
    return sizes;
}

/// Each group whole on the first page that still has room for it, in the order of the groups; none if a group is
/// larger than a page. The first `together` boxes start the first page.
std::optional<std::vector<std::vector<std::size_t>>> shareByGroups(const std::vector<Size>& boxes, std::size_t together,
                                                                   const std::vector<std::size_t>& groups) {
    std::vector<std::vector<std::size_t>> members;
    std::map<std::size_t, std::size_t> memberOf;
    for (std::size_t i = together; i < boxes.size(); ++i) {
        const auto [found, isNew] = memberOf.emplace(groups[i], members.size());
        if (isNew) {
            members.emplace_back();
        }
        members[found->second].push_back(i);
    }
    std::vector<std::vector<std::size_t>> pages;
    if (together > 0) {
        pages.emplace_back(together);
        std::iota(pages.front().begin(), pages.front().end(), std::size_t{0});
    }
    for (const std::vector<std::size_t>& group : members) {
        const auto roomy = std::ranges::find_if(pages, [&](const std::vector<std::size_t>& page) {
            std::vector<std::size_t> joined = page;
            joined.insert(joined.end(), group.begin(), group.end());
            return packTightly(sizesOf(boxes, joined)).has_value();
        });
        if (roomy != pages.end()) {
            roomy->insert(roomy->end(), group.begin(), group.end());
        } else if (packTightly(sizesOf(boxes, group))) {
            pages.push_back(group);
        } else {
            return std::nullopt;
        }
    }
    return pages;
}

/// The packing of the least cost found, within `limit`.
std::optional<Packing> tightest(const std::vector<Size>& boxes, Size limit) {
    std::optional<Packing> best;
    for (int width = WIDTH_STEP; width <= limit.width; width += WIDTH_STEP) {
        if (auto packing = packInto(boxes, {width, limit.height})) {
            packing->size = usedSize(boxes, *packing);
            if (!best || cost(packing->size) < cost(best->size)) {
                best = std::move(packing);
            }
        }
    }
    return best;
}

/// Packs each share onto a page of its own; none if one does not fit.
std::optional<Spread> packShares(const std::vector<Size>& boxes, const std::vector<std::vector<std::size_t>>& shares) {
    Spread spread{{}, std::vector<std::size_t>(boxes.size()), std::vector<Point>(boxes.size())};
    for (const std::vector<std::size_t>& share : shares) {
        const auto packing = packTightly(sizesOf(boxes, share));
        if (!packing) {
            return std::nullopt;
        }
        for (std::size_t k = 0; k < share.size(); ++k) {
            spread.pageOf[share[k]] = spread.pages.size();
            spread.corners[share[k]] = packing->corners[k];
        }
        spread.pages.push_back(packing->size);
    }
    return spread;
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
    return tightest(boxes, {MAX_PAGE_SIDE, maxHeight});
}

std::optional<Spread> packOnPages(const std::vector<Size>& boxes, std::size_t together,
                                  const std::vector<std::size_t>& groups) {
    constexpr int LARGEST = MAX_PAGE_SIDE - 2 * PADDING;
    if (std::ranges::any_of(boxes, [](Size box) { return box.width > LARGEST || box.height > LARGEST; })) {
        return std::nullopt;
    }
    if (together > 0 &&
        !packTightly(std::vector(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(together)))) {
        return std::nullopt;
    }
    // A page that fits one texture in the shape that it takes when nothing bounds it stays as it is.
    if (const auto whole = tightest(boxes, {UNBOUNDED_SIDE, UNBOUNDED_SIDE});
        whole && std::max(whole->size.width, whole->size.height) <= MAX_PAGE_SIDE) {
        return Spread{{whole->size}, std::vector<std::size_t>(boxes.size()), whole->corners};
    }
    // What is drawn together mostly comes from one group, so a group kept whole keeps a screen to few textures.
    std::optional<Spread> best;
    if (!groups.empty()) {
        if (const auto shares = shareByGroups(boxes, together, groups)) {
            best = packShares(boxes, *shares);
        }
    }
    const auto area = [](const Spread& spread) {
        std::int64_t texels = 0;
        for (const Size page : spread.pages) {
            texels += std::int64_t{page.width} * page.height;
        }
        return texels;
    };
    if (best && best->pages.size() > 1) {
        return best;
    }
    best.reset();
    // Otherwise as few pages as hold the boxes, since every page more is a texture more for the batches to switch
    // between; but a page more where that saves memory, as where wide boxes that cannot sit side by side would make
    // a single page tall and half empty.
    const auto better = [&](const Spread& spread) {
        if (!best) {
            return true;
        }
        return spread.pages.size() <= best->pages.size()
                   ? area(spread) < area(*best)
                   : area(spread) * MORE_PAGES_SAVE_AT_LEAST_OF < area(*best) * (MORE_PAGES_SAVE_AT_LEAST_OF - 1);
    };
    for (std::size_t count = 1; count <= std::max<std::size_t>(boxes.size(), 1); ++count) {
        for (const auto& shareOut : {shareByArea, shareByWidth}) {
            auto shares = shareOut(boxes, together, count);
            std::erase_if(shares, [](const std::vector<std::size_t>& share) { return share.empty(); });
            if (auto spread = packShares(boxes, shares); spread && better(*spread)) {
                best = std::move(spread);
            }
        }
        if (best && best->pages.size() < count) {
            break;
        }
    }
    return best;
}

} // namespace bake
