#include "desktop/media/MipmapLevels.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace desktop {

namespace {

/// Of each byte, half the sum rounded up, without carries between bytes.
constexpr std::uint32_t averageUp(std::uint32_t a, std::uint32_t b) {
    constexpr std::uint32_t ALL_BUT_LOWEST_BITS = 0xFEFEFEFEU;
    return (a | b) - (((a ^ b) & ALL_BUT_LOWEST_BITS) >> 1);
}

std::uint32_t word(const platform::Rgba& texel) {
    return std::bit_cast<std::uint32_t>(texel);
}

/// As many texels of a row of `next` as come four at a time, from rows of more than one texel.
std::size_t halveFourAtATime(const platform::Rgba* top, const platform::Rgba* bottom, std::size_t count,
                             platform::Rgba* out) {
#if defined(__SSE2__)
    // The same rounding as averageUp, sixteen bytes at once; the texels are split into those at even and odd places.
    const auto pairsAveraged = [](const platform::Rgba* row) {
        const __m128 first = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row)));
        const __m128 second = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4)));
        return _mm_avg_epu8(_mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0))),
                            _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1))));
    };
    std::size_t x = 0;
    for (; x + 4 <= count; x += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_avg_epu8(pairsAveraged(top + 2 * x), pairsAveraged(bottom + 2 * x)));
    }
    return x;
#else
    return 0;
#endif
}

} // namespace

bool halvesCleanly(platform::PixelSize size, int levels) {
    for (int level = 1; level < levels; ++level) {
        for (const int side : {size.width, size.height}) {
            if (side > 1 && side % 2 != 0) {
                return false;
            }
        }
        size = {halfSide(size.width), halfSide(size.height)};
    }
    return true;
}

void halve(const platform::Rgba* rows, platform::PixelSize size, platform::Rgba* next) {
    const auto width = static_cast<std::size_t>(size.width);
    const auto halfWidth = static_cast<std::size_t>(halfSide(size.width));
    // A side of one texel stays one, and then takes its one texel twice.
    const std::size_t across = size.width > 1 ? 1 : 0;
    const std::size_t down = size.height > 1 ? width : 0;
    for (int y = 0; y < halfSide(size.height); ++y) {
        const platform::Rgba* top = rows + static_cast<std::size_t>(y) * (width + down);
        const platform::Rgba* bottom = top + down;
        platform::Rgba* out = next + static_cast<std::size_t>(y) * halfWidth;
        for (std::size_t x = across == 1 ? halveFourAtATime(top, bottom, halfWidth, out) : 0; x < halfWidth; ++x) {
            const std::size_t left = 2 * x * across;
            const std::uint32_t upper = averageUp(word(top[left]), word(top[left + across]));
            const std::uint32_t lower = averageUp(word(bottom[left]), word(bottom[left + across]));
            out[x] = std::bit_cast<platform::Rgba>(averageUp(upper, lower));
        }
    }
}

} // namespace desktop
