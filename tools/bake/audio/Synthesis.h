#pragma once

#include "bake/audio/Samples.h"

namespace bake {

/// Each gives mono audio that begins with the layer itself; the caller places it at the envelope's start.
Samples synthesise(const Tone& tone);
Samples synthesise(const Noise& noise);

/// What a small wooden hall adds to mono audio, at about the same loudness.
Samples reverberation(const Samples& dry);

} // namespace bake
