#pragma once

#include "bake/core/BakeError.h"
#include "bake/core/Files.h"

#include <functional>
#include <string>
#include <vector>

namespace bake {

/// The making of one asset: a page with its atlas, a picture, a font, a tune or an effect.
struct Job {
    Location source;
    /// Relative to the assets folder.
    std::vector<Path> outputs;
    /// Everything that the outputs depend on. Jobs with equal recipes make equal files.
    std::string recipe;
    /// Writes the outputs into a folder, under their bare file names.
    std::function<void(const Path& folder)> make;
};

} // namespace bake
