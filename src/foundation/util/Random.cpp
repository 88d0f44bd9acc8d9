/*
 * Advances the generator by one step and counts the draw.
 */
#include "foundation/util/Random.h"

#include "foundation/util/Numbers.h"

namespace zintar::util {

std::int32_t Random::randInt() {
    // Schrage's method keeps both products within 32 bits.
    constexpr std::int32_t QUOTIENT = MODULUS / MULTIPLIER;
    constexpr std::int32_t REMAINDER = MODULUS % MULTIPLIER;

    // Zero would only ever produce zero. Seed 0 therefore starts with 282475249, the second draw
    // of seed 1.
    if (_current == 0) {
        _current = MULTIPLIER;
    }
    _current = MULTIPLIER * (_current % QUOTIENT) - REMAINDER * (_current / QUOTIENT);
    // A state of 127773 gives -2836 above, which becomes 2147480811.
    if (_current < 0) {
        _current += MODULUS;
    }
    _count = wrappingAdd(_count, 1);
    return _current;
}

} // namespace zintar::util
