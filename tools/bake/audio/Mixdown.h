#pragma once

#include "bake/audio/Samples.h"
#include "bake/core/Files.h"

namespace bake {

/// A sound's layers mixed, cut or wrapped to its length and brought to its level. Throws if the result is
/// silent or would clip. Scores leave working files in `scratch`.
Samples mixDown(const Sound& sound, const Path& scratch);

} // namespace bake
