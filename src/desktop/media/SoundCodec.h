#pragma once

#include "platform/Audio.h"

#include <span>
#include <string>

namespace desktop {

/// Throws platform::DecodeError. Safe to call from several threads.
platform::Sound decodeSound(std::span<const std::uint8_t> bytes, const std::string& name);

} // namespace desktop
