#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

// The conversions that C++ leaves undefined, defined the same way on every machine.
namespace zintar::util {

constexpr std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrappingMultiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

/// Truncates toward zero and wraps into 32 bits. NaN and the infinities give 0.
inline std::int32_t toInt(double value) {
    constexpr double TWO_TO_THE_31 = 2147483648.0;
    if (std::abs(value) < TWO_TO_THE_31) {
        return static_cast<std::int32_t>(value);
    }
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 2 * TWO_TO_THE_31)));
}

/// Truncates toward zero and stops at the limits of 32 bits, for numbers read from outside, where a count too large
/// to hold is better kept as the largest one than turned into another. NaN gives 0.
inline std::int32_t saturatingToInt(double value) {
    constexpr double LOWEST = std::numeric_limits<std::int32_t>::min();
    constexpr double HIGHEST = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp(value, LOWEST, HIGHEST));
}

/// The nearest whole number; halves go up, so -2.5 gives -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

inline std::int32_t roundToInt(double value) {
    return toInt(roundHalfUp(value));
}

constexpr double toRadians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

} // namespace zintar::util
