#pragma once

#include "platform/Bitmap.h"

#include <string>

namespace desktop {

/// Throws platform::DecodeError.
platform::Bitmap decodePng(std::span<const std::uint8_t> bytes, const std::string& name);

/// Writes the bitmap's scale too.
std::vector<std::uint8_t> encodePng(const platform::Bitmap& bitmap);

} // namespace desktop
