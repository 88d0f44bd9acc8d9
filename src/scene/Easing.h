#pragma once

namespace scene {

/// Maps the share of the time gone to the share of the way gone, 0 to 0 and 1 to 1. Any such function will do.
using Easing = double (*)(double ratio);

/// Cubic curves; the "back" ones overshoot by a tenth.
namespace ease {
double linear(double ratio);
double in(double ratio);
double out(double ratio);
double inOut(double ratio);
double inBack(double ratio);
double outBack(double ratio);
double inOutBack(double ratio);
} // namespace ease

} // namespace scene
