/*
 * Builds the out curves by turning the in curves around, and the in-out ones by joining two
 * halves.
 */
#include "scene/Easing.h"

namespace scene::ease {

namespace {

constexpr double OVERSHOOT = 1.70158;

double joined(Easing first, Easing second, double ratio) {
    // With in and out, 0.25 gives in(0.5) / 2 = 0.0625, and 0.75 gives 0.5 + out(0.5) / 2 =
    // 0.9375.
    return ratio < 0.5 ? first(2 * ratio) / 2 : 0.5 + second(2 * ratio - 1) / 2;
}

} // namespace

double linear(double ratio) {
    return ratio;
}

double in(double ratio) {
    return ratio * ratio * ratio;
}

double out(double ratio) {
    return 1 - in(1 - ratio);
}

double inOut(double ratio) {
    return joined(in, out, ratio);
}

double inBack(double ratio) {
    return ratio * ratio * (ratio + OVERSHOOT * (ratio - 1));
}

double outBack(double ratio) {
    return 1 - inBack(1 - ratio);
}

double inOutBack(double ratio) {
    return joined(inBack, outBack, ratio);
}

} // namespace scene::ease
