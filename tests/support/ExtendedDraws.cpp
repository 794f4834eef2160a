#include "tests/support/ExtendedDraws.h"

#include <cstdint>

Extended LogUniform(std::mt19937_64 &generator, Extended low, Extended high) {
    std::uniform_int_distribution<int> exponent(ILogb(low), ILogb(high));
    for (;;) {
        const std::uint64_t significand = generator() | (std::uint64_t{1} << 63);
        const Extended x = Ldexp(static_cast<Extended>(significand), exponent(generator) - 63);
        if (x >= low && x <= high)
            return x;
    }
}
