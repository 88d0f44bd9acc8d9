#pragma once

#include <atomic>
#include <cstdint>

namespace zintar::util {

/// Counts the objects alive that hold one, so that a long test can see whether they return to a level. Make it a
/// `[[no_unique_address]]` member, with a tag of its own for each class counted.
template <class Tag>
class LiveCount {
public:
    LiveCount() noexcept { _alive.fetch_add(1, std::memory_order_relaxed); }
    LiveCount(const LiveCount&) noexcept : LiveCount() {}
    LiveCount& operator=(const LiveCount&) noexcept = default;
    ~LiveCount() { _alive.fetch_sub(1, std::memory_order_relaxed); }

    static std::int64_t alive() { return _alive.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<std::int64_t> _alive{0};
};

} // namespace zintar::util
