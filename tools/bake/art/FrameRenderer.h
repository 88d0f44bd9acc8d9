#pragma once

#include "bake/art/Bitmap.h"

namespace bake {

/// Draws a frame at a multiple of its size. Throws if it comes out blank and was not meant to.
Bitmap renderFrame(const Frame& frame, double magnification = 1);

} // namespace bake
