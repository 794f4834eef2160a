#include "tests/support/ExactValue.h"

#include "numbers/ExtendedBits.h"

#include <cmath>
#include <cstdlib>

namespace {

// Smallest binary exponent of any Extended: the smallest subnormal is 2^-16445.
constexpr std::int64_t kLowestExponent = -16445;
constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << 63;

mpz_class Natural(std::uint64_t n) {
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, 1, sizeof n, 0, 0, &n);
    return z;
}

// value = significand × 2^exponent with the exponent no lower than that of the subnormals.
struct BinaryParts {
    std::uint64_t significand;
    std::int64_t exponent;
};

BinaryParts Decompose(Extended magnitude) {
    const TNormalized normalized = Normalized(BitsOf(magnitude));
    BinaryParts parts{normalized.significand, normalized.exponent - 63};
    // Below the normal range the significand's low bits are zeros that can be dropped.
    while (parts.exponent < kLowestExponent) {
        parts.significand >>= 1;
        ++parts.exponent;
    }
    return parts;
}

// The midpoint between k × 2^exponent and its neighbour one unit above or below.
ExactValue Midpoint(std::uint64_t k, bool above, std::int64_t exponent) {
    const ExactValue half = Scaled(1, exponent - 1);
    if (above)
        return Scaled(k, exponent) + half;
    return Scaled(k, exponent) - half;
}

} // namespace

ExactValue Scaled(std::uint64_t n, std::int64_t binaryExponent, std::int64_t decimalExponent) {
    ExactValue value(Natural(n));
    if (binaryExponent >= 0)
        mpq_mul_2exp(value.get_mpq_t(), value.get_mpq_t(),
                     static_cast<mp_bitcnt_t>(binaryExponent));
    else
        mpq_div_2exp(value.get_mpq_t(), value.get_mpq_t(),
                     static_cast<mp_bitcnt_t>(-binaryExponent));
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::llabs(decimalExponent)));
    if (decimalExponent >= 0)
        value *= power;
    else
        value /= power;
    return value;
}

int Compare(const ExactValue &a, const ExactValue &b) {
    const int order = cmp(a, b);
    return (order > 0) - (order < 0);
}

ExactValue ExactMagnitude(Extended value) {
    if (value == 0)
        return 0;
    const BinaryParts parts = Decompose(Abs(value));
    return Scaled(parts.significand, parts.exponent);
}

ExactValue OverflowThreshold() {
    return Midpoint(~std::uint64_t{0}, true, 16383 - 63);
}

bool IsNearestExtended(const ExactValue &decimal, Extended magnitude) {
    if (magnitude == 0)
        return decimal <= Scaled(1, kLowestExponent - 1);
    const BinaryParts parts = Decompose(magnitude);
    const ExactValue above = Midpoint(parts.significand, true, parts.exponent);
    // Just above a power of two the neighbour below lies half as far away.
    const bool gapHalvesBelow =
        parts.significand == kImplicitBit && parts.exponent > kLowestExponent;
    const ExactValue below = gapHalvesBelow ? Midpoint(~std::uint64_t{0}, true, parts.exponent - 1)
                                            : Midpoint(parts.significand, false, parts.exponent);
    if (decimal < below || decimal > above)
        return false;
    if (decimal == below || decimal == above)
        return parts.significand % 2 == 0;
    return true;
}
