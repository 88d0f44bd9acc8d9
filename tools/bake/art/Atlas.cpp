/*
 * Packs the rendered frames of a page into one or more bitmaps and describes in XML where each
 * frame went. The constructor crops each picture to a sprite, reusing one with equal pixels where
 * it may, and notes a region for each frame. It then gives the sprites their corners, either on
 * one bitmap, with frames placed by hand above the rest, or spread over several, and only then
 * pastes the pixels. Regions run parallel to the frames of the page and point to sprites by index.
 * The page is held by reference and must outlive the atlas.
 */
#include "bake/art/Atlas.h"

#include "bake/art/Packer.h"
#include "bake/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace bake {

namespace {

/// A clear texel around trimmed ink keeps its edge smooth when it is drawn turned or scaled.
constexpr int TRIM_MARGIN = 1;

/// The game draws into empty frames, so each needs room of its own.
bool mayShare(const Frame& frame) {
    return !frame.isMeantEmpty && !frame.position;
}

// Both frames must have a position. Touching edges do not count: a frame 10 wide at x 0 and
// another at x 10 lie side by side, since 10 < 10 is false.
bool overlap(const Frame& a, const Frame& b) {
    return a.position->x < b.position->x + b.size.width && b.position->x < a.position->x + a.size.width &&
           a.position->y < b.position->y + b.size.height && b.position->y < a.position->y + a.size.height;
}

} // namespace

Atlas::Atlas(const Page& page, const std::vector<Bitmap>& pictures) : _page(page) {
    if (page.frames.empty()) {
        throw BakeError(page.location, "the page has no frames");
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Frame& frame = page.frames[i];
        // value() throws when a trimmed picture has no ink. A frame marked empty avoids this, as
        // ArtReader turns its trimming off.
        const Rect kept = frame.isTrimmed ? pictures[i].inkBounds(TRIM_MARGIN).value()
                                          : Rect{0, 0, frame.size.width, frame.size.height};
        _regions.push_back({addSprite(pictures[i].cropped(kept), frame), kept});
    }
    // Pages of a given size, and those whose frames are placed by hand, are templates and their parts, which are
    // composed at run time and so keep to one picture.
    const bool spreads =
        !page.size && std::ranges::none_of(page.frames, [](const Frame& frame) { return frame.position.has_value(); });
    // The sprites must be complete by now, since both ways of laying out keep pointers into that
    // vector while they set the corners.
    for (const Size size : spreads ? spreadOverPages() : std::vector{packBelow(placeByHand())}) {
        _bitmaps.emplace_back(size);
    }
    for (const auto& [pixels, frame, corner, bitmap] : _sprites) {
        // An untrimmed frame can have ink right up to its edge, so its border texels are repeated
        // outwards and smooth sampling there does not pick up a neighbour. The packing must leave
        // PADDING texels free around it. Placed frames get no such border, because they may touch
        // each other or the edge of the page.
        _bitmaps[bitmap].paste(pixels, corner, frame->isTrimmed || frame->position ? 0 : PADDING);
    }
}

// Returns the index of the sprite that holds these pixels, adding one if there is no match. Twins
// must agree on isTrimmed too, because that decides whether the border is repeated when they are
// pasted. The corner set here lasts only for placed frames, and packing overwrites the others.
std::size_t Atlas::addSprite(Bitmap pixels, const Frame& frame) {
    const auto twin = std::ranges::find_if(_sprites, [&](const Sprite& sprite) {
        return mayShare(frame) && mayShare(*sprite.frame) && sprite.frame->isTrimmed == frame.isTrimmed &&
               sprite.pixels == pixels;
    });
    if (twin != _sprites.end()) {
        return twin - _sprites.begin();
    }
    _sprites.push_back({std::move(pixels), &frame, frame.position.value_or(Point{})});
    return _sprites.size() - 1;
}

// Returns the extent from the origin that the placed frames take up, or 0 x 0 if there are none. A
// frame of 100 x 40 at 0,0 and one of 30 x 50 at 120,10 take 150 x 60.
Size Atlas::placeByHand() const {
    const Size limit = _page.size.value_or(Size{MAX_PAGE_SIDE, MAX_PAGE_SIDE});
    std::vector<const Frame*> placed;
    Size taken;
    for (const Frame& frame : _page.frames) {
        if (!frame.position) {
            continue;
        }
        for (const Frame* other : placed) {
            if (overlap(frame, *other)) {
                throw BakeError(frame.location, frame.name + " overlaps " + other->name);
            }
        }
        placed.push_back(&frame);
        taken = {std::max(taken.width, frame.position->x + frame.size.width),
                 std::max(taken.height, frame.position->y + frame.size.height)};
        if (taken.width > limit.width || taken.height > limit.height) {
            throw BakeError(frame.location, frame.name + " overflows the page");
        }
    }
    return taken;
}

// Packs the frames without a position into the strip under the placed ones, so room to the right
// of those stays unused. With 60 rows taken, a sprite packed at 3,4 ends up at 3,64.
Size Atlas::packBelow(Size taken) {
    std::vector<Sprite*> loose;
    std::vector<Size> boxes;
    for (Sprite& sprite : _sprites) {
        if (!sprite.frame->position) {
            loose.push_back(&sprite);
            boxes.push_back(sprite.pixels.size());
        }
    }
    const auto packing = _page.size ? packInto(boxes, {_page.size->width, _page.size->height - taken.height})
                                    : packTightly(boxes, MAX_PAGE_SIDE - taken.height);
    if (!packing) {
        // This second try, without the reduced height, only serves to tell the user how much room
        // the frames need.
        const auto needed = packTightly(boxes);
        throw BakeError(_page.location, needed ? fmt::format("the page overflows: its frames need {} x {} texels",
                                                             needed->size.width, needed->size.height + taken.height)
                                               : "the page overflows the largest texture");
    }
    for (std::size_t i = 0; i < loose.size(); ++i) {
        loose[i]->corner = {packing->corners[i].x, packing->corners[i].y + taken.height};
    }
    return {std::max(taken.width, packing->size.width), taken.height + packing->size.height};
}

std::vector<Size> Atlas::spreadOverPages() {
    // The frames that the game draws into all go on the first picture, so that drawing into them keeps to one texture.
    std::vector<Sprite*> sprites;
    sprites.reserve(_sprites.size());
    for (Sprite& sprite : _sprites) {
        sprites.push_back(&sprite);
    }
    // Empty frames come first, so that packOnPages can be told how many leading boxes to keep
    // together. Being stable, the partition leaves the other sprites in their order.
    std::ranges::stable_partition(sprites, [](const Sprite* sprite) { return sprite->frame->isMeantEmpty; });
    std::vector<Size> boxes;
    boxes.reserve(sprites.size());
    for (const Sprite* sprite : sprites) {
        boxes.push_back(sprite->pixels.size());
    }
    const auto together = static_cast<std::size_t>(
        std::ranges::count_if(sprites, [](const Sprite* sprite) { return sprite->frame->isMeantEmpty; }));
    // The frames of one source file, which are mostly those of one screen or one piece of it, go on one picture.
    std::map<std::string, std::size_t> files;
    std::vector<std::size_t> groups;
    groups.reserve(sprites.size());
    for (const Sprite* sprite : sprites) {
        // Files are numbered as they first appear, so sprites from files a, b, a get the groups 0,
        // 1, 0. A shared sprite counts towards the file of the first frame that uses it.
        groups.push_back(files.emplace(sprite->frame->location.file, files.size()).first->second);
    }
    const auto spread = packOnPages(boxes, together, groups);
    if (!spread) {
        throw BakeError(_page.location, fmt::format("a frame is larger than the largest texture, {} texels a side",
                                                    MAX_PAGE_SIDE - 2 * PADDING));
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sprites[i]->corner = spread->corners[i];
        sprites[i]->bitmap = spread->pageOf[i];
    }
    return spread->pages;
}

std::string Atlas::pictureName(const std::string& imageName, std::size_t index) {
    // Numbering starts with the second picture: index 1 gives a name ending in _2.png.
    if (index == 0) {
        return imageName;
    }
    return withExtension(imageName, "").string() + fmt::format("_{}.png", index + 1);
}

std::string Atlas::describeBitmap(std::size_t bitmap) const {
    std::string xml;
    for (std::size_t i = 0; i < _regions.size(); ++i) {
        const Frame& frame = _page.frames[i];
        const auto& [sprite, kept] = _regions[i];
        if (_sprites[sprite].bitmap != bitmap) {
            continue;
        }
        const Point corner = _sprites[sprite].corner;
        xml += fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")", escapeXml(frame.name),
                           corner.x, corner.y, kept.width, kept.height);
        // The offsets are negative because they lead from the kept part back to the corner of the
        // whole frame. A 64 x 64 frame kept from 9,4 at 22 x 12 gets frameX -9 and frameY -4.
        // Frames that share a sprite can still differ here, as each has its own region.
        if (Size{kept.width, kept.height} != frame.size) {
            xml += fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")", -kept.x, -kept.y,
                               frame.size.width, frame.size.height);
        }
        xml += "/>\n";
    }
    return xml;
}

std::string Atlas::describe(const std::string& imageName) const {
    std::string xml = fmt::format("<TextureAtlas imagePath=\"{}\" scale=\"{}\">\n", imageName, _page.texelsPerPoint);
    xml += describeBitmap(0);
    for (std::size_t bitmap = 1; bitmap < _bitmaps.size(); ++bitmap) {
        xml += fmt::format("  <Page imagePath=\"{}\">\n", escapeXml(pictureName(imageName, bitmap)));
        xml += describeBitmap(bitmap);
        xml += "  </Page>\n";
    }
    return xml + "</TextureAtlas>\n";
}

} // namespace bake
