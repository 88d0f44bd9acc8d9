#pragma once

#include "platform/Bytes.h"

#include <array>

namespace models {

/// AES-256-GCM over the saved profile, so that damage is noticed. Its key ships with the game: it only deters casual
/// editing. A sealed record is a 12-byte nonce, the cipher text and a 16-byte tag.
class ProfileCipher {
public:
    explicit ProfileCipher(std::string_view keyText);

    platform::Bytes encipher(platform::ByteView plain) const;
    /// Throws for a record that was changed, or sealed under another key.
    platform::Bytes decipher(platform::ByteView sealed) const;

private:
    std::array<std::uint8_t, 32> _key{};
};

} // namespace models
