/*
 * Draws by rejection: a random significand is scaled through MPFR to a random binary exponent, and
 * results outside the bounds are thrown away.
 */
#include "tests/support/ExtendedDraws.h"

#include "numbers/SoftExtended.h"
#include "numbers/SoftFloatMpfr.h"

Extended LogUniform(std::mt19937_64 &generator, Extended low, Extended high) {
    std::uniform_int_distribution<int> exponent(ILogb(low), ILogb(high));
    for (;;) {
        // The top bit puts the significand in [2^63, 2^64), so the -63 below makes x start at
        // 2^exponent.
        const std::uint64_t significand = generator() | (std::uint64_t{1} << 63);
        const Extended x = TimesPowerOfTwo(significand, exponent(generator) - 63);
        if (x >= low && x <= high)
            return x;
    }
}

Extended TimesPowerOfTwo(std::uint64_t significand, int exponent) {
    MpfrNumber exact = ToMpfr(SoftExtended(significand));
    mpfr_mul_2si(exact.Get(), exact.Get(), exponent, MPFR_RNDN);
    return static_cast<Extended>(FromMpfr<X87Format>(exact.Get()));
}
