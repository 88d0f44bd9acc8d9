#pragma once

#include "platform/Bitmap.h"

namespace desktop {

/// The side of the next smaller mipmap level.
constexpr int halfSide(int side) {
    return side > 1 ? side / 2 : 1;
}

/// Whether every level below the largest has sides of exactly half the one above, or of one texel: then each of its
/// texels stems from a square of four, or from two beside or above each other.
bool halvesCleanly(platform::PixelSize size, int levels);

/// Fills the next level from a band of rows of premultiplied texels, `size` being the band's, with an even number of
/// rows or one. Each texel is the average of its four, rounded up, first along each row and then down the column.
/// Software rendering makes its levels so itself, but by drawing with shaders that it would first have to compile, a
/// tenth of a second at launch. `next` may be `rows` itself.
void halve(const platform::Rgba* rows, platform::PixelSize size, platform::Rgba* next);

} // namespace desktop
