#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class Bitmap;
class Sound;

/// Bytes that are not the picture or sound that they should be. The message begins with the file's name.
class DecodeError : public std::runtime_error {
public:
    DecodeError(const std::string& name, const std::string& reason) : std::runtime_error(name + ": " + reason) {}
};

/// Turns the bytes of a file into a resource. The name serves error messages only.
template <class Resource>
class Decoder {
public:
    /// Gets the resource, or none and the text of the error.
    using Done = std::function<void(std::shared_ptr<Resource> resource, const std::string& error)>;

    virtual ~Decoder() = default;

    /// Throws DecodeError.
    virtual std::shared_ptr<Resource> decode(std::span<const std::uint8_t> bytes, const std::string& name) = 0;

    /// Decodes without holding up the frames and reports between two of them, in the order of asking. Dropping the
    /// ticket cancels the report.
    [[nodiscard]] virtual std::shared_ptr<void> decodeLater(std::vector<std::uint8_t> bytes, std::string name,
                                                            Done done) = 0;
};

/// Reads PNG, with the scale that its "scale" text gives (1 without).
using ImageDecoder = Decoder<Bitmap>;
/// Reads MP3, Ogg Vorbis and WAV, whatever the name says.
using SoundDecoder = Decoder<Sound>;

} // namespace platform
