/*
 * Lays labelled pictures out in rows and paints them on one bitmap. Frames are rendered in
 * parallel, but their cells are added afterwards one by one, in page order, with the fonts after
 * all pages. Adding only records a cell, moves the pen and grows the extent; drawing then sizes
 * the sheet from that extent, so it has to come last.
 */
#include "bake/art/ContactSheet.h"

#include "bake/art/Atlas.h"
#include "bake/art/FontBaker.h"
#include "bake/art/FrameRenderer.h"
#include "bake/core/Parallel.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

namespace {

constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 14;
constexpr double LABEL_SIZE = 11;
constexpr int LABEL_CHARACTER_WIDTH = 7;

void addPage(ContactSheet& sheet, const std::string& path, const Page& page, double zoom,
             std::vector<std::string>& errors) {
    // Frame sizes are in texels: a zoom of 4 on a page with 2 texels per point draws a 30 texel
    // side 60 pixels long.
    const double magnification = zoom / page.texelsPerPoint;
    std::vector<Bitmap> baked(page.frames.size());
    std::vector<Bitmap> shown(page.frames.size());
    const auto failures = inParallel(page.frames.size(), [&](std::size_t i) {
        baked[i] = renderFrame(page.frames[i]);
        shown[i] = magnification == 1 ? baked[i] : renderFrame(page.frames[i], magnification);
    });
    errors.insert(errors.end(), failures.begin(), failures.end());
    if (!page.isSinglePicture) {
        std::string title = path;
        try {
            // The atlas is packed from all the baked frames, so the title gets texel sizes only
            // when none failed.
            if (failures.empty()) {
                for (const Bitmap& picture : Atlas(page, baked).bitmaps()) {
                    title += fmt::format(" ({} x {} texels)", picture.size().width, picture.size().height);
                }
            }
        } catch (const BakeError& error) {
            errors.emplace_back(error.what());
        }
        sheet.addHeading(title);
    }
    // A frame that failed still has a picture of no size here, so only its label shows.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        sheet.add(page.frames[i].name, std::move(shown[i]));
    }
}

} // namespace

void ContactSheet::breakRow() {
    // The extent reaches below the tallest cell so far, so rows cannot overlap, and a second break
    // in succession changes nothing.
    _pen = {0, _extent.height};
}

void ContactSheet::addHeading(std::string title) {
    breakRow();
    add(std::move(title), Bitmap());
    breakRow();
}

void ContactSheet::add(std::string label, Bitmap picture) {
    // A label of 4 characters over a 20 by 30 picture takes max(20, 28) + 8 = 36 by 30 + 14 + 8 =
    // 52 pixels.
    const Size cell{std::max(picture.size().width, static_cast<int>(label.size()) * LABEL_CHARACTER_WIDTH) + GAP,
                    picture.size().height + LABEL_HEIGHT + GAP};
    if (_pen.x + cell.width > _style.width) {
        breakRow();
    }
    _cells.push_back({std::move(label), std::move(picture), {_pen.x + GAP, _pen.y + GAP + LABEL_HEIGHT}});
    _pen.x += cell.width;
    _extent = {std::max(_extent.width, _pen.x), std::max(_extent.height, _pen.y + cell.height)};
}

Bitmap ContactSheet::draw() const {
    const Colour around = _style.background.mixedWith({}, 0.55);
    Bitmap sheet({_extent.width + GAP, _extent.height + GAP});
    sheet.draw([&](cairo_t* context) {
        cairo_set_source_rgb(context, around.red, around.green, around.blue);
        cairo_paint(context);
        cairo_select_font_face(context, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(context, LABEL_SIZE);
        for (const auto& [label, picture, corner] : _cells) {
            cairo_identity_matrix(context);
            cairo_translate(context, corner.x, corner.y);
            cairo_set_source_rgb(context, 1, 1, 1);
            // The baseline lies at 11 - 14 = -3, three pixels above the picture.
            cairo_move_to(context, 0, LABEL_SIZE - LABEL_HEIGHT);
            cairo_show_text(context, label.c_str());
            cairo_set_source_rgb(context, _style.background.red, _style.background.green, _style.background.blue);
            cairo_rectangle(context, 0, 0, picture.size().width, picture.size().height);
            // Keeps the rectangle as the path, so that the picture can then be blended over the
            // background.
            cairo_fill_preserve(context);
            picture.setAsSource(context);
            cairo_fill(context);
        }
    });
    return sheet;
}

Bitmap drawContactSheet(const Art& art, const SheetStyle& style, std::vector<std::string>& errors) {
    ContactSheet sheet(style);
    for (const auto& [path, page] : art.pages) {
        if (!page.frames.empty()) {
            addPage(sheet, path, page, style.zoom, errors);
        }
    }
    // Fonts are shown at their baked size whatever the zoom, and without a heading of their own.
    for (const auto& [path, font] : art.fonts) {
        sheet.add(path, bakeFont(font, path).bitmap);
    }
    return sheet.draw();
}

} // namespace bake
