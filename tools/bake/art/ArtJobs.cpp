/*
 * Turns the pages, pictures and fonts of an Art into jobs, each with a location, the paths it
 * makes, a recipe text and a function that writes files into a given folder. The recipe is put
 * together at once from the values in the Art, while rendering, packing and encoding wait until
 * the function is called. That function copies the file name but refers to the page or font inside
 * the maps of the Art.
 */
#include "bake/art/ArtJobs.h"

#include "bake/art/Atlas.h"
#include "bake/art/FontBaker.h"
#include "bake/art/FrameRenderer.h"

#include <fmt/ranges.h>

namespace bake {

namespace {

std::string recipeOf(const Page& page) {
    const Size size = page.size.value_or(Size{});
    std::string recipe = fmt::format("page {} {} {}\n", page.texelsPerPoint, size.width, size.height);
    for (const Frame& frame : page.frames) {
        // Positions read by ArtReader are never negative, so -1 -1 cannot be mistaken for a placed
        // frame.
        const Point at = frame.position.value_or(Point{-1, -1});
        recipe +=
            fmt::format("{} {} {} {} {} {}\n", frame.name, frame.isTrimmed, frame.isMeantEmpty, at.x, at.y, frame.svg);
    }
    return recipe;
}

std::string recipeOf(const Font& font) {
    return fmt::format("font {} {} {} {} {} {} {} {} {} {}", font.name, font.face, font.size, font.lineHeight,
                       font.spacing, font.outlineWidth, font.fill.toString(), font.outline.toString(), font.codePoints,
                       font.standIns);
}

Job pictureJob(const Path& path, const Page& page) {
    return {page.location, {path}, recipeOf(page), [&page, name = path.filename()](const Path& folder) {
                // Relies on a single picture having its one frame, which ArtReader adds right
                // after opening the page.
                renderFrame(page.frames.front()).writePng(folder / name, page.texelsPerPoint);
            }};
}

Job pageJob(const Path& path, const Page& page) {
    const auto make = [&page, name = path.filename().string()](const Path& folder) {
        std::vector<Bitmap> pictures;
        pictures.reserve(page.frames.size());
        // The atlas matches pictures to frames by index, so each frame is rendered, in order,
        // before packing starts.
        for (const Frame& frame : page.frames) {
            pictures.push_back(renderFrame(frame));
        }
        const Atlas atlas(page, pictures);
        for (std::size_t i = 0; i < atlas.bitmaps().size(); ++i) {
            atlas.bitmaps()[i].writePng(folder / Atlas::pictureName(name, i), page.texelsPerPoint);
        }
        writeFile(folder / withExtension(name, ".xml"), atlas.describe(name));
    };
    return {page.location, {path, withExtension(path, ".xml")}, recipeOf(page), make};
}

Job fontJob(const Path& path, const Font& font) {
    const auto make = [&font, name = path.filename()](const Path& folder) {
        const BakedFont baked = bakeFont(font, name);
        baked.bitmap.writePng(folder / name, TEXELS_PER_POINT);
        writeFile(folder / withExtension(name, ".fnt"), baked.description);
    };
    return {font.location, {path, withExtension(path, ".fnt")}, recipeOf(font), make};
}

} // namespace

std::vector<Job> artJobs(const Art& art) {
    std::vector<Job> jobs;
    jobs.reserve(art.pages.size() + art.fonts.size());
    for (const auto& [path, page] : art.pages) {
        jobs.push_back(page.isSinglePicture ? pictureJob(path, page) : pageJob(path, page));
    }
    for (const auto& [path, font] : art.fonts) {
        jobs.push_back(fontJob(path, font));
    }
    return jobs;
}

} // namespace bake
