#pragma once

#include "platform/Audio.h"

#include <memory>
#include <span>
#include <string>

namespace desktop {

class DecodingPool;

/// Throws platform::DecodeError. Safe to call from several threads. A long sound, read as it plays, opens its readers
/// ahead on the pool while it lives, and where it is asked otherwise.
platform::Sound decodeSound(std::span<const std::uint8_t> bytes, const std::string& name,
                            const std::weak_ptr<DecodingPool>& pool = {});

} // namespace desktop
