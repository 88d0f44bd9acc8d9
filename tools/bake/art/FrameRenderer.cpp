/*
 * Renders a frame's SVG into a bitmap of its own, tying failures to the frame's location and
 * refusing a blank result unless the frame allows it.
 */
#include "bake/art/FrameRenderer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace bake {

namespace {

void drawSvg(const std::string& svg, cairo_t* context, Size size) {
    g_autoptr(GError) error = nullptr;
    // The stream reads `svg` in place, so the string must live until the document is loaded.
    g_autoptr(GInputStream) stream =
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error), g_object_unref);
    // The document is scaled to fit this viewport, which is how a magnified bitmap gets sharp
    // shapes rather than enlarged pixels.
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (handle == nullptr || rsvg_handle_render_document(handle.get(), context, &viewport, &error) == FALSE) {
        throw std::runtime_error(error->message);
    }
}

} // namespace

Bitmap renderFrame(const Frame& frame, double magnification) {
    // Never below one pixel: a side of 3 at 0.1 rounds to 0 and becomes 1.
    const auto magnified = [&](int side) { return std::max(1, static_cast<int>(std::lround(side * magnification))); };
    Bitmap bitmap({magnified(frame.size.width), magnified(frame.size.height)});
    blaming(frame.location,
            [&] { bitmap.draw([&](cairo_t* context) { drawSvg(frame.svg, context, bitmap.size()); }); });
    if (!frame.isMeantEmpty && !bitmap.inkBounds(0)) {
        throw BakeError(frame.location, frame.name + " renders empty (say empty=\"true\" if that is meant)");
    }
    return bitmap;
}

} // namespace bake
