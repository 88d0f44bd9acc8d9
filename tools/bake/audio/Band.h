#pragma once

#include "bake/audio/Samples.h"
#include "bake/core/Files.h"

namespace bake {

struct Performance {
    /// Stereo, including what rings on after the last beat.
    Samples samples;
    /// To the end of the last beat.
    double seconds;
};

/// Plays a score through abc2midi and the soundfont, with working files in `scratch`. Anything that
/// abc2midi remarks on, such as a bar of the wrong length, is an error.
Performance perform(const Score& score, const Path& scratch);

} // namespace bake
