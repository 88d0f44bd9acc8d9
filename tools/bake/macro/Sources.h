#pragma once

#include "bake/core/Files.h"
#include "bake/macro/Reader.h"

namespace bake {

/// Loads files as one library and expands each into the reader. A broken file does not stop the others;
/// the messages of all faults are returned.
[[nodiscard]] std::vector<std::string> readSources(const std::vector<Path>& files, Reader& reader);

} // namespace bake
