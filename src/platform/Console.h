#pragma once

#include <string_view>

namespace platform {

/// The diagnostic output. Nothing reads it back.
class Console {
public:
    virtual ~Console() = default;

    virtual void trace(std::string_view line) = 0;
};

} // namespace platform
