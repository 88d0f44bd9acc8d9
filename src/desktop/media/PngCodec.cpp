/*
 * Turns PNG bytes into a bitmap and back, with the bitmap's scale carried in a text entry beside
 * the pixels. A reader or writer object serves a single call and owns libpng's structures, so that
 * its destructor frees them even when throwError() leaves libpng by an exception. Both sides
 * exchange data with libpng through callbacks on memory. Whatever the file's format, the reader
 * has libpng convert it to 8-bit RGBA, which is also what the writer stores.
 */
#include "desktop/media/PngCodec.h"

#include "platform/Decoder.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace desktop {

namespace {

constexpr png_uint_32 MAX_SIDE = 8192;
constexpr double MIN_SCALE = 1.0 / 16;
constexpr double MAX_SCALE = 16;
constexpr std::string_view SCALE_KEY = "scale";

/// libpng must not get control back after an error. Its frames hold nothing that the owners below do not free.
[[noreturn]] void throwError(png_structp png, png_const_charp message) {
    // The error pointer is the _name of the reader or writer, handed over when the structure was
    // made.
    throw platform::DecodeError(*static_cast<const std::string*>(png_get_error_ptr(png)), message);
}

// Without a handler of ours, libpng would print its warnings to the standard error stream.
void ignoreWarning(png_structp, png_const_charp) {}

class PngReader {
public:
    PngReader(std::span<const std::uint8_t> bytes, std::string name)
        : _name(std::move(name)),
          _rest(bytes),
          _png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &_name, throwError, ignoreWarning)),
          _info(png_create_info_struct(_png)) {}
    // libpng keeps the addresses of _name and _rest, so the object must stay where it is.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&_png, &_info, nullptr); }

    platform::Bitmap read() {
        png_set_read_fn(_png, &_rest, take);
        // A larger picture fails in png_read_info, before a bitmap is allocated for it.
        png_set_user_limits(_png, MAX_SIDE, MAX_SIDE);
        png_read_info(_png, _info);
        // Palettes, low bit depths and transparency entries are expanded, 16 bits become 8, gray
        // becomes RGB, and opaque alpha is added where there is none. Each pixel then takes the
        // four bytes that the bitmap has for it.
        png_set_expand(_png);
        png_set_scale_16(_png);
        png_set_gray_to_rgb(_png);
        png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
        // Must come before png_read_update_info; gives 7 for an interlaced picture, otherwise 1.
        const int passes = png_set_interlace_handling(_png);
        png_read_update_info(_png, _info);

        platform::Bitmap bitmap(static_cast<int>(png_get_image_width(_png, _info)),
                                static_cast<int>(png_get_image_height(_png, _info)), {}, scale());
        // Each pass goes over all rows again and fills in more of their pixels: with a height of
        // 10, row 23 is row 3 of the third pass.
        for (int row = 0; row < passes * bitmap.height(); ++row) {
            png_read_row(_png, reinterpret_cast<png_bytep>(&bitmap.at(0, row % bitmap.height())), nullptr);
        }
        // Reads on to the closing chunk, so that a file cut off after its pixels fails too.
        png_read_end(_png, nullptr);
        return bitmap;
    }

private:
    static void take(png_structp png, png_bytep out, std::size_t count) {
        auto& rest = *static_cast<std::span<const std::uint8_t>*>(png_get_io_ptr(png));
        if (count > rest.size()) {
            png_error(png, "the picture is cut short");
        }
        std::copy_n(rest.data(), count, out);
        rest = rest.subspan(count);
    }

    double scale() const {
        png_textp texts = nullptr;
        const int count = png_get_text(_png, _info, &texts, nullptr);
        // Stays 1 if the entry is absent or does not begin with a number. Only entries ahead of
        // the pixels count, as this runs before they are read.
        double scale = 1;
        for (const png_text& text : std::span(texts, count)) {
            if (text.key == SCALE_KEY) {
                std::from_chars(text.text, text.text + text.text_length, scale);
            }
        }
        // Asked as a range, so that NaN falls outside it.
        const bool inRange = scale >= MIN_SCALE && scale <= MAX_SCALE;
        if (!inRange) {
            png_error(_png, "the picture's scale is out of range");
        }
        return scale;
    }

    // Initialized in this order: _png is given the address of _name, and _info is made from _png.
    std::string _name;
    std::span<const std::uint8_t> _rest;
    png_structp _png;
    png_infop _info;
};

class PngWriter {
public:
    PngWriter()
        : _png(png_create_write_struct(PNG_LIBPNG_VER_STRING, &_name, throwError, ignoreWarning)),
          _info(png_create_info_struct(_png)) {}
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&_png, &_info); }

    std::vector<std::uint8_t> write(const platform::Bitmap& bitmap) {
        std::vector<std::uint8_t> bytes;
        // The empty flush function is needed: given null, libpng would use its own, which takes
        // the pointer to the bytes for a FILE.
        png_set_write_fn(_png, &bytes, append, [](png_structp) {});
        // The fastest level, at the price of larger output.
        png_set_compression_level(_png, 1);
        png_set_IHDR(_png, _info, bitmap.width(), bitmap.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        std::string key(SCALE_KEY);
        // The shortest text that parses back to exactly the same number.
        std::string scale = fmt::format("{}", bitmap.scale());
        const png_text text{.compression = PNG_TEXT_COMPRESSION_NONE, .key = key.data(), .text = scale.data()};
        // Set before png_write_info, so that the scale precedes the pixels, where the reader looks
        // for it.
        png_set_text(_png, _info, &text, 1);
        png_write_info(_png, _info);
        // The step cannot be 0, as png_set_IHDR has already raised an error for a picture without
        // width.
        for (std::size_t first = 0; first < bitmap.pixels().size(); first += bitmap.width()) {
            png_write_row(_png, reinterpret_cast<png_const_bytep>(&bitmap.pixels()[first]));
        }
        png_write_end(_png, nullptr);
        return bytes;
    }

private:
    static void append(png_structp png, png_bytep data, std::size_t count) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
        bytes.insert(bytes.end(), data, data + count);
    }

    std::string _name = "new picture";
    png_structp _png;
    png_infop _info;
};

} // namespace

platform::Bitmap decodePng(std::span<const std::uint8_t> bytes, const std::string& name) {
    return PngReader(bytes, name).read();
}

std::vector<std::uint8_t> encodePng(const platform::Bitmap& bitmap) {
    return PngWriter().write(bitmap);
}

} // namespace desktop
