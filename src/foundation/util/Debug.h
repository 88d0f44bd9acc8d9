#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zintar::util {

/// Aids for a developer at work. Shipped code calls none of them.
class Debug {
public:
    /// Throws the message when `expr` is false. Outside a debugging build it always throws, to flush out strays.
    static void assertThat(bool expr, std::string_view message = "(No error message)");

    /// A place for a breakpoint that has the frames at hand; prints nothing.
    static void printStackTrace(std::span<const std::string> /*stack*/) {}

    /// Spins without yielding, to make a slow frame.
    static void sleep(double seconds);
};

} // namespace zintar::util
