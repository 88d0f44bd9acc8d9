/*
 * Holds pixels in the layout of cairo's ARGB32 format, so that cairo can paint straight into them
 * and read them as a source. Inked bounds, cropping and pasting work on the same buffer texel by
 * texel, without cairo. Colours stay premultiplied by alpha until writePng turns them into the
 * straight RGBA that PNG wants, builds the file in memory and writes it out.
 */
#include "bake/art/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <memory>

namespace bake {

namespace {

constexpr int BYTES_PER_PIXEL = 4;
/// Rows go unfiltered and lightly compressed: the game then decodes a page in half the time, from a file a tenth
/// larger. Filtering or compressing harder would save a few per cent of the files and cost every load.
constexpr int PNG_COMPRESSION = 2;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels and does not copy them, so the buffer must stay in place for as
// long as cairo uses it.
Surface surfaceOver(std::uint32_t* pixels, Size size) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                size.width, size.height, size.width * BYTES_PER_PIXEL),
            cairo_surface_destroy};
}

// Divides the premultiplied colour by alpha, rounding to the nearest: channel 64 at alpha 128
// gives (16320 + 64) / 128 = 128. A clear pixel has nothing to divide by and becomes 0, and the
// cap keeps a channel larger than its alpha within a byte.
void appendStraight(std::uint32_t pixel, std::vector<png_byte>& row) {
    const std::uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
        const std::uint32_t channel = (pixel >> shift) & 0xFF;
        row.push_back(alpha == 0 ? 0 : std::min(255U, (channel * 255 + alpha / 2) / alpha));
    }
    row.push_back(alpha);
}

void appendOutput(png_structp png, png_bytep bytes, png_size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

} // namespace

// The index just past the last row equals the number of texels.
Bitmap::Bitmap(Size size) : _size(size), _pixels(indexOf(0, size.height)) {}

void Bitmap::draw(const std::function<void(cairo_t*)>& painter) {
    const Surface surface = surfaceOver(_pixels.data(), _size);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    painter(context.get());
    // A cairo context keeps its first error and ignores later drawing, so one check after the
    // painter covers all its calls.
    if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    // cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
}

// The context takes its own reference to the surface, which may therefore be a temporary, but this
// bitmap must outlive its use as the source.
void Bitmap::setAsSource(cairo_t* context) const {
    // cairo only reads a source, but has no read-only surface.
    cairo_set_source_surface(context, surfaceOver(const_cast<std::uint32_t*>(_pixels.data()), _size).get(), 0, 0);
}

std::optional<Rect> Bitmap::inkBounds(int margin) const {
    Point low{_size.width, _size.height};
    Point high{-1, -1};
    for (int y = 0; y < _size.height; ++y) {
        for (int x = 0; x < _size.width; ++x) {
            if (at(x, y) != 0) {
                low = {std::min(low.x, x), std::min(low.y, y)};
                // Rows are visited from the top down, so the current y is already the largest.
                high = {std::max(high.x, x), y};
            }
        }
    }
    if (high.x < 0) {
        return std::nullopt;
    }
    // The margin stops at the edges of the bitmap. Ink over x 10 to 29 and y 5 to 14 with margin 1
    // gives 22 x 12 texels at 9,4.
    low = {std::max(0, low.x - margin), std::max(0, low.y - margin)};
    high = {std::min(_size.width, high.x + 1 + margin), std::min(_size.height, high.y + 1 + margin)};
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Bitmap Bitmap::cropped(Rect area) const {
    Bitmap part({area.width, area.height});
    for (int y = 0; y < area.height; ++y) {
        // Nothing clips the area, so it must lie within this bitmap.
        std::copy_n(&_pixels[indexOf(area.x, area.y + y)], area.width, &part._pixels[part.indexOf(0, y)]);
    }
    return part;
}

// Replaces the texels without blending. Clamping repeats the border: a source 4 wide with
// extrusion 2 covers x -2 to 5, where -2 and -1 read column 0, and 4 and 5 read column 3. The
// target needs that much room on each side of the corner, as nothing is clipped.
void Bitmap::paste(const Bitmap& source, Point corner, int extrusion) {
    const auto [width, height] = source.size();
    for (int y = -extrusion; y < height + extrusion; ++y) {
        for (int x = -extrusion; x < width + extrusion; ++x) {
            _pixels[indexOf(corner.x + x, corner.y + y)] =
                source.at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        }
    }
}

void Bitmap::writePng(const Path& path, double texelsPerPoint) const {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendOutput, nullptr);
    png_set_compression_level(png, PNG_COMPRESSION);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, _size.width, _size.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::string key = "scale";
    std::string scale = fmt::format("{}", texelsPerPoint);
    const png_text chunk{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key.data(), .text = scale.data()};
    // The text must be set before png_write_info, which then writes it ahead of the pixels.
    png_set_text(png, info, &chunk, 1);
    png_write_info(png, info);
    std::vector<png_byte> row;
    for (int y = 0; y < _size.height; ++y) {
        row.clear();
        for (int x = 0; x < _size.width; ++x) {
            appendStraight(at(x, y), row);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    writeFile(path, bytes);
}

} // namespace bake
