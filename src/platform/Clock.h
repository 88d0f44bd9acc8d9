#pragma once

#include <cstdint>

namespace platform {

/// The monotonic clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// Whole milliseconds since the program started.
    virtual std::int64_t milliseconds() = 0;
};

} // namespace platform
