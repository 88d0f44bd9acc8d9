#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// The unseeded random source, for choices that peers need not agree on.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// Uniform over [0, 1).
    virtual double next() = 0;

    /// Uniform over [low, high).
    double between(double low, double high) { return low + next() * (high - low); }

    /// One of 0 to count - 1.
    std::size_t index(std::size_t count) { return static_cast<std::size_t>(next() * static_cast<double>(count)); }

protected:
    /// A draw from the 53 of 64 random bits that a double can hold.
    static double fromBits(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1p-53; }
};

} // namespace platform
