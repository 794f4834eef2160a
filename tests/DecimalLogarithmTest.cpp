// The decimal logarithm of x87 values from their bits: correctly rounded everywhere, the fast
// fixed-point path included. The reference is MPFR at 256 bits rounded once to 64, which shares
// nothing with the fast path.
#include "numbers/DecimalLogarithm.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

long long Count() {
    const char *count = std::getenv("LOG10_VALUES");
    return count != nullptr ? std::atoll(count) : 200000;
}

std::string Hex(TX87Bits x) {
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.signExponent,
                  static_cast<unsigned long long>(x.significand));
    return text;
}

TX87Bits Reference(TX87Bits x) {
    const TNormalized n = Normalized(x);
    mpfr_t value;
    mpfr_t logarithm;
    mpfr_init2(value, 64);
    mpfr_init2(logarithm, 256);
    mpfr_set_uj_2exp(value, n.significand, n.exponent - 63, MPFR_RNDN);
    mpfr_log10(logarithm, value, MPFR_RNDN);
    mpfr_prec_round(logarithm, 64, MPFR_RNDN);
    TX87Bits result;
    if (!mpfr_zero_p(logarithm)) {
        const long exponent = mpfr_get_exp(logarithm);
        const bool negative = mpfr_sgn(logarithm) < 0;
        mpfr_abs(logarithm, logarithm, MPFR_RNDN);
        mpfr_mul_2si(logarithm, logarithm, 64 - exponent, MPFR_RNDN);
        result.significand = mpfr_get_uj(logarithm, MPFR_RNDN);
        result.signExponent =
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent - 1 + 16383));
    }
    mpfr_clear(logarithm);
    mpfr_clear(value);
    return result;
}

bool Same(TX87Bits a, TX87Bits b) {
    return a.signExponent == b.signExponent && a.significand == b.significand;
}

// Draws over the whole range, values near 1 (where the logarithm is tiny and cancels), the
// subnormals, and the neighbours of powers of ten (where it comes near a whole number).
class Draws {
public:
    TX87Bits Next(int kind) {
        switch (kind) {
        case 0:
            return {static_cast<std::uint16_t>(1 + generator_() % 0x7FFE),
                    generator_() | kIntegerBit};
        case 1: {
            // Within 2^-d of 1, either side.
            const int d = static_cast<int>(generator_() % 63);
            const bool below = (generator_() & 1) != 0;
            const std::uint64_t offset = (generator_() >> (d + 1)) | 1;
            return below ? TX87Bits{16382, (0 - offset) | kIntegerBit}
                         : TX87Bits{16383, kIntegerBit | offset};
        }
        case 2: {
            const std::uint64_t bits = generator_() >> (generator_() % 64);
            return {0, bits != 0 ? bits & ~kIntegerBit : 1};
        }
        default: {
            // 10^k exactly rounded by MPFR, then a few units off.
            const long k = static_cast<long>(generator_() % 9880) - 4948;
            mpfr_t power;
            mpfr_init2(power, 64);
            mpfr_set_ui(power, 10, MPFR_RNDN);
            mpfr_pow_si(power, power, k, MPFR_RNDN);
            const long exponent = mpfr_get_exp(power);
            mpfr_mul_2si(power, power, 64 - exponent, MPFR_RNDN);
            const std::uint64_t significand = mpfr_get_uj(power, MPFR_RNDN);
            mpfr_clear(power);
            const int biased = static_cast<int>(exponent - 1 + 16383);
            const std::uint64_t offset = generator_() % 5;
            if (biased <= 0)
                return {1, kIntegerBit + offset}; // near the bottom of the normal range instead
            return {static_cast<std::uint16_t>(biased),
                    significand + offset < significand ? significand : significand + offset};
        }
        }
    }

private:
    std::mt19937_64 generator_{20261216};
};

TEST(DecimalLogarithm, IsCorrectlyRoundedAcrossTheRange) {
    Draws draws;
    long long fallbacks = 0;
    for (long long i = 0, n = Count(); i < n; ++i) {
        const TX87Bits x = draws.Next(static_cast<int>(i % 4));
        const TX87Bits expected = Reference(x);
        const TX87Bits fast = Log10OfPositive(x);
        ASSERT_TRUE(Same(fast, expected))
            << "draw " << i << ": " << Hex(x) << ": " << Hex(fast) << ", not " << Hex(expected);
        if (i % 64 == 0) {
            const TX87Bits byMpfr = Log10OfPositiveByMpfr(x);
            ASSERT_TRUE(Same(byMpfr, expected)) << Hex(x);
        }
        fallbacks += i % 4 == 1;
    }
    EXPECT_GT(fallbacks, 0);
}

// The values the plot's axis meets: whole decades come out whole, and 1e-12 read into Extended,
// whose logarithm lies far nearer to -12 than half a unit, is -12 exactly.
TEST(DecimalLogarithm, WholeDecadesAndTheirNearestValues) {
    std::uint64_t power = 1;
    for (int n = 0; n <= 19; ++n, power *= 10) {
        const int shift = __builtin_clzll(power);
        const TX87Bits x{static_cast<std::uint16_t>(16383 + 63 - shift), power << shift};
        const TX87Bits logarithm = Log10OfPositive(x);
        if (n == 0) {
            EXPECT_TRUE(Same(logarithm, TX87Bits{})) << "log10 1 is +0";
            continue;
        }
        const int nShift = __builtin_clzll(static_cast<std::uint64_t>(n));
        EXPECT_TRUE(Same(logarithm, TX87Bits{static_cast<std::uint16_t>(16383 + 63 - nShift),
                                             static_cast<std::uint64_t>(n) << nShift}))
            << "log10 10^" << n << " = " << Hex(logarithm);
    }
    // 1e-12L: 0x3fd7 8cbccc096f5088cc (above 10^-12 by far less than a unit).
    const TX87Bits minus12 = Log10OfPositive({0x3fd7, 0x8cbccc096f5088ccULL});
    EXPECT_TRUE(Same(minus12, TX87Bits{0x8000 | (16383 + 3), 0xC000'0000'0000'0000ULL}))
        << Hex(minus12);
}

} // namespace
