#pragma once

#include "platform/Bytes.h"

#include <span>
#include <string_view>

namespace zintar::util {

/// A file that the build compiled into the program (see cmake/Embed.cmake).
struct EmbeddedFile {
    std::string_view name;
    std::string_view contents;
};

/// The bytes of the file of that name; an error when there is none.
platform::ByteView embeddedBytes(std::span<const EmbeddedFile> files, std::string_view name);

} // namespace zintar::util
