#include "platform/Bitmap.h"

#include <algorithm>
#include <bit>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

/// Red and blue share one multiplication, as neither product spills out of its 16 bits; with w = v + 128,
/// (w + (w >> 8)) >> 8 is v / 255 rounded, for every v up to 255 * 255.
static_assert(std::endian::native == std::endian::little, "a pixel read as a word has red in its lowest byte");
constexpr std::uint32_t RED_AND_BLUE = 0x00FF00FFU;
constexpr std::uint32_t HALF_OF_EACH = 0x00800080U;

/// The same rounding for four pixels at a time, each channel in 16 bits, as far as the count allows; returns how many
/// were done. Alpha is multiplied by 255, which the rounding gives back unchanged.
__attribute__((no_sanitize("address", "undefined"))) std::size_t premultiplyFourAtATime(const Rgba* from, Rgba* to,
                                                                                        std::size_t count) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i opaque = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const auto twoPixels = [&](__m128i channels) {
        const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, 0xFF), 0xFF);
        const __m128i factors = _mm_or_si128(_mm_and_si128(alphas, colours), opaque);
        const __m128i products = _mm_add_epi16(_mm_mullo_epi16(channels, factors), half);
        return _mm_srli_epi16(_mm_add_epi16(products, _mm_srli_epi16(products, 8)), 8);
    };
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i low = twoPixels(_mm_unpacklo_epi8(pixels, zero));
        const __m128i high = twoPixels(_mm_unpackhi_epi8(pixels, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(low, high));
    }
    return i;
#else
    return 0;
#endif
}

} // namespace

// Every pixel of every page passes through here, which the sanitizers would make the slowest part of a test. As a word,
// a pixel takes two multiplications and no division; where the processor has them, sixteen-bit lanes take four pixels
// at once.
#if __has_cpp_attribute(gnu::optimize)
[[gnu::optimize("O3")]]
#endif
__attribute__((no_sanitize("address", "undefined"))) void premultiply(const Rgba* from, Rgba* to, std::size_t count) {
    for (std::size_t i = premultiplyFourAtATime(from, to, count); i < count; ++i) {
        auto pixel = std::bit_cast<std::uint32_t>(from[i]);
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t redAndBlue = (pixel & RED_AND_BLUE) * alpha + HALF_OF_EACH;
        redAndBlue = ((redAndBlue + ((redAndBlue >> 8) & RED_AND_BLUE)) >> 8) & RED_AND_BLUE;
        std::uint32_t green = ((pixel >> 8) & 0xFFU) * alpha + 0x80U;
        green = ((green + (green >> 8)) >> 8) & 0xFFU;
        pixel = redAndBlue | (green << 8) | (alpha << 24);
        to[i] = std::bit_cast<Rgba>(pixel);
    }
}

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

Bitmap::Bitmap(int width, int height, Rgba fill, double scale)
    : _width(width), _height(height), _scale(scale), _pixels(static_cast<std::size_t>(width) * height, fill) {}

void Bitmap::premultiply() {
    if (!std::exchange(_premultiplied, true)) {
        platform::premultiply(_pixels.data(), _pixels.data(), _pixels.size());
    }
}

void Bitmap::fill(PixelRect area, Rgba colour) {
    area = area.intersection({0, 0, _width, _height});
    if (area.empty()) {
        return;
    }
    if (_premultiplied) {
        platform::premultiply(&colour, &colour, 1);
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::fill_n(&at(area.x, y), area.width, colour);
    }
}

void Bitmap::copyPixels(const Bitmap& source, PixelRect area, int toX, int toY) {
    const int shiftX = toX - area.x;
    const int shiftY = toY - area.y;
    area = area.intersection({0, 0, source._width, source._height}).intersection({-shiftX, -shiftY, _width, _height});
    if (area.empty()) {
        return;
    }
    if (source._premultiplied) {
        premultiply();
    }
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Rgba* from = &source._pixels[source.index(area.x, y)];
        Rgba* to = &at(area.x + shiftX, y + shiftY);
        if (_premultiplied && !source._premultiplied) {
            platform::premultiply(from, to, area.width);
        } else {
            std::copy_n(from, area.width, to);
        }
    }
}

} // namespace platform
