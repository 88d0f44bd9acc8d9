#pragma once

#include <exception>
#include <string>

namespace support {

/// The message of what `action` throws, or "(no error)".
template <class Action>
std::string errorOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

} // namespace support
