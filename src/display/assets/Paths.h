#pragma once

#include <string>
#include <string_view>

namespace zintar::display::assets {

/// The path up to its last dot.
inline std::string withoutExtension(std::string_view path) {
    return std::string(path.substr(0, path.rfind('.')));
}

} // namespace zintar::display::assets
