/*
 * Finds a built-in file by its exact name in a linear scan, where the first match wins, and gives
 * its contents as bytes.
 */
#include "foundation/util/EmbeddedFile.h"

#include "foundation/util/Error.h"

#include <algorithm>
#include <string>

namespace zintar::util {

platform::ByteView embeddedBytes(std::span<const EmbeddedFile> files, std::string_view name) {
    const auto file = std::ranges::find(files, name, &EmbeddedFile::name);
    if (file == files.end()) {
        throw Error("No file '" + std::string(name) + "' is built in");
    }
    return platform::asBytes(file->contents);
}

} // namespace zintar::util
