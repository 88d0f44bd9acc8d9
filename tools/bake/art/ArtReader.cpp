/*
 * Fills an Art from tags, turning lengths in points into texels on the way. ArtReader::element
 * drops paths outside the filter, then reads a font, draws a single picture, or opens a page and
 * runs its body through a PageReader, which draws and adds the frames. Page tags that name the
 * same path add to one Page, as long as their settings agree. Input that breaks a rule ends the
 * reading with a std::runtime_error.
 */
#include "bake/art/ArtReader.h"

#include "bake/art/SvgWriter.h"
#include "bake/core/Text.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

/// Keeps 10.000001 texels from becoming 11.
constexpr double ROUNDING_SLACK = 1e-4;

// Rounds up, so that a partly covered texel is kept: 10.3 points at zoom 2 are 20.6 texels and
// become 21. At that zoom 1024 points give 2048, the most that passes.
int toTexels(double points, double zoom) {
    const double texels = std::ceil(points * zoom - ROUNDING_SLACK);
    if (texels < 0 || texels > MAX_PAGE_SIDE) {
        throw std::runtime_error(fmt::format("{} points are {} texels, outside 0..{}", points, texels, MAX_PAGE_SIDE));
    }
    return static_cast<int>(texels);
}

// The scale counts towards the size of a drawing but not towards Page::texelsPerPoint. With texels
// 2 and scale 1.5, 100 points become 300 texels, while the page still records 2 texels to the
// point.
double zoomOf(const Tag& page) {
    return page.number("texels", TEXELS_PER_POINT) * page.number("scale", 1);
}

Size parseSize(const std::string& text, double zoom) {
    const auto sides = words(text);
    if (sides.size() != 2) {
        throw std::runtime_error("a size is a width and a height");
    }
    return {toTexels(Value::parse(sides[0]).number(), zoom), toTexels(Value::parse(sides[1]).number(), zoom)};
}

std::vector<int> codePointsOf(const Tag& tag, std::string_view attribute) {
    const Value* value = tag.find(attribute);
    const std::string text = value != nullptr ? value->text() : "";
    // The GLib calls below step through the text without checking it, so it must be known to be
    // valid UTF-8 first.
    if (g_utf8_validate(text.c_str(), -1, nullptr) == FALSE) {
        throw std::runtime_error(fmt::format("{} is not UTF-8", attribute));
    }
    std::vector<int> codePoints;
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        codePoints.push_back(static_cast<int>(g_utf8_get_char(at)));
    }
    return codePoints;
}

Frame drawFrame(std::string name, const Tag& tag, const Reader::Body& body, double zoom) {
    const Size size{toTexels(tag.get("w").number(), zoom), toTexels(tag.get("h").number(), zoom)};
    if (size.width == 0 || size.height == 0) {
        throw std::runtime_error(name + " has no area");
    }
    SvgWriter writer;
    body(writer);
    return {.name = std::move(name),
            .location = tag.location,
            .size = size,
            .svg = writer.finish(size, zoom),
            .isTrimmed = false,
            .isMeantEmpty = tag.flag("empty", false)};
}

/// Reads the frames of one <page>.
class PageReader : public Reader {
public:
    PageReader(Page& page, double zoom, const std::string& match) : _page(page), _zoom(zoom), _match(match) {}

    void element(const Tag& tag, const Body& body) override {
        if (tag.name != "frame") {
            throw std::runtime_error("a page holds frames, not <" + tag.name + ">");
        }
        tag.allowOnly({"name", "w", "h", "trim", "empty", "x", "y"});
        const std::string name = tag.get("name").text();
        // Skipped frames are not drawn, but their attributes have been checked by now.
        if (name.find(_match) == name.npos) {
            return;
        }
        // The page may already hold frames from an earlier tag with the same path, so names must
        // be unique across all of those tags.
        if (const auto first = std::ranges::find(_page.frames, name, &Frame::name); first != _page.frames.end()) {
            throw std::runtime_error("the frame " + name + " is already drawn at " + first->location.toString());
        }
        Frame frame = drawFrame(name, tag, body, _zoom);
        if (tag.find("x") != nullptr || tag.find("y") != nullptr) {
            frame.position = {toTexels(tag.get("x").number(), _zoom), toTexels(tag.get("y").number(), _zoom)};
        }
        // A frame meant to be empty has no ink to trim to, and a placed one must fill the whole
        // rectangle that its position and size claim.
        frame.isTrimmed = tag.flag("trim", true) && !frame.isMeantEmpty && !frame.position;
        _page.frames.push_back(std::move(frame));
    }

private:
    Page& _page;
    double _zoom;
    const std::string& _match;
};

} // namespace

void ArtReader::element(const Tag& tag, const Body& body) {
    if (tag.name != "page" && tag.name != "image" && tag.name != "font") {
        throw std::runtime_error("<" + tag.name + "> is neither a define nor a page, an image or a font");
    }
    const std::string path = tag.get("path").text();
    if (path.find(_filter.path) == path.npos) {
        return;
    }
    if (!path.ends_with(".png")) {
        throw std::runtime_error(path + " does not end in .png");
    }
    if (tag.name == "font") {
        readFont(tag);
    } else if (tag.name == "image") {
        tag.allowOnly({"path", "w", "h", "scale", "texels", "empty"});
        Frame frame = drawFrame(path, tag, body, zoomOf(tag));
        openPage(tag).frames.push_back(std::move(frame));
    } else {
        tag.allowOnly({"path", "size", "scale", "texels"});
        PageReader frames(openPage(tag), zoomOf(tag), _filter.frame);
        body(frames);
    }
}

Page& ArtReader::openPage(const Tag& tag) {
    const Page opened{.location = tag.location,
                      .isSinglePicture = tag.name == "image",
                      .texelsPerPoint = tag.number("texels", TEXELS_PER_POINT)};
    const auto [entry, isNew] = _art.pages.emplace(tag.get("path").text(), opened);
    Page& page = entry->second;
    // A single picture agrees with no other declaration, so its path can be declared only once and
    // its page keeps to one frame.
    bool agrees = !page.isSinglePicture && !opened.isSinglePicture && page.texelsPerPoint == opened.texelsPerPoint;
    if (const Value* text = tag.find("size")) {
        const Size size = parseSize(text->text(), zoomOf(tag));
        // A page that has no size yet takes this one, and later sizes must equal it in texels.
        // After 200 x 100, a tag without a size passes but one with 200 x 120 throws.
        agrees = agrees && page.size.value_or(size) == size;
        page.size = size;
    }
    if (!isNew && !agrees) {
        throw std::runtime_error(entry->first + " is declared otherwise at " + page.location.toString());
    }
    return page;
}

void ArtReader::readFont(const Tag& tag) {
    tag.allowOnly(
        {"path", "name", "face", "size", "line-height", "spacing", "fill", "stroke", "outline", "extra", "borrow"});
    Font font{.location = tag.location,
              .name = tag.get("name").text(),
              .face = tag.get("face").text(),
              .size = tag.get("size").number() * TEXELS_PER_POINT,
              .lineHeight = tag.get("line-height").number() * TEXELS_PER_POINT,
              .spacing = tag.get("spacing").number() * TEXELS_PER_POINT,
              .outlineWidth = tag.get("outline").number() * TEXELS_PER_POINT,
              .fill = Colour::parse(tag.get("fill").text()),
              .outline = Colour::parse(tag.get("stroke").text())};
    // These are the 95 printable ASCII characters, 32 to 126, which go into every font before the
    // extra ones.
    for (int ascii = ' '; ascii <= '~'; ++ascii) {
        font.codePoints.push_back(ascii);
    }
    std::ranges::copy(codePointsOf(tag, "extra"), std::back_inserter(font.codePoints));
    const std::vector<int> pairs = codePointsOf(tag, "borrow");
    // Characters are taken in twos: abcd lets a borrow the shape of b, and c that of d. One left
    // over at the end is ignored, and a repeated borrower keeps its last pair.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        font.standIns[pairs[i]] = pairs[i + 1];
    }
    // On a clash emplace leaves the earlier font in place, so the message can give the location of
    // the first declaration.
    if (const auto [first, isNew] = _art.fonts.emplace(tag.get("path").text(), std::move(font)); !isNew) {
        throw std::runtime_error(first->first + " is already declared at " + first->second.location.toString());
    }
}

} // namespace bake
