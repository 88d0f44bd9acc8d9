#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace zintar::util {

/// The seeded Park-Miller generator behind every chance decision that two machines must make alike.
class Random {
public:
    static constexpr std::int32_t MULTIPLIER = 16807;
    static constexpr std::int32_t MODULUS = 2147483647;

    explicit Random(std::int32_t seed = 1) : _seed(seed), _current(seed) {}

    void srand(std::int32_t seed) { *this = Random(seed); }
    /// Starts the same stream again.
    void reset() { srand(_seed); }

    std::int32_t seed() const { return _seed; }
    /// Draws made since the last reset.
    std::int32_t count() const { return _count; }

    /// From 1 to `MODULUS` - 1, except for a single 0 after a seed that is `MODULUS` or its negative.
    std::int32_t randInt();
    double randNumber() { return randInt() / static_cast<double>(MODULUS); }

    /// One draw, reduced to an index into `size` items; `size` must be above 0.
    int randIndex(int size) { return randInt() % size; }
    /// One draw, reduced to `min`..`max` inclusive; `max` must not be below `min`.
    int randRange(int min, int max) { return static_cast<int>(min + randInt() % (std::int64_t{max} - min + 1)); }

    /// Sattolo's shuffle: the result is one single cycle, so no element keeps its place.
    template <class List>
    void shuffleVector(List& list) {
        for (auto i = static_cast<int>(std::size(list)) - 1; i >= 1; --i) {
            std::swap(list[i], list[randIndex(i)]);
        }
    }

private:
    std::int32_t _seed;
    std::int32_t _current;
    std::int32_t _count = 0;
};

} // namespace zintar::util
