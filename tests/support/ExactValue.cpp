// Exact comparisons: both sides are scaled to naturals with a common power of 2 and of 10, after a
// cheap look at their orders of magnitude has failed to tell them apart.
#include "tests/support/ExactValue.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Smallest binary exponent of any Extended: the smallest subnormal is 2^-16445.
constexpr std::int64_t kLowestExponent = -16445;
constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << 63;

// log2 of a non-zero value lies in [Low, Low + 1).
double Log2Low(const ExactValue &v) {
    constexpr double kLog2Of10 = 3.321928094887362347870319429489390175864831393;
    return static_cast<double>(v.n.BitLength() - 1 + v.binaryExponent) +
           static_cast<double>(v.decimalExponent) * kLog2Of10;
}

// Decided from the orders of magnitude alone when they lie far enough apart.
std::optional<int> RoughCompare(const ExactValue &a, const ExactValue &b) {
    if (a.n.IsZero() || b.n.IsZero())
        return a.n.IsZero() == b.n.IsZero() ? 0 : (a.n.IsZero() ? -1 : 1);
    const double difference = Log2Low(a) - Log2Low(b);
    if (difference > 2)
        return 1;
    if (difference < -2)
        return -1;
    return std::nullopt;
}

BigNatural Scaled(const ExactValue &v, std::int64_t binaryBase, std::int64_t decimalBase) {
    BigNatural n = v.n;
    n.MultiplyByPowerOfTen(v.decimalExponent - decimalBase);
    n.ShiftLeft(v.binaryExponent - binaryBase);
    return n;
}

// value = significand × 2^exponent with the exponent no lower than that of the subnormals.
struct BinaryParts {
    std::uint64_t significand;
    std::int64_t exponent;
};

BinaryParts Decompose(Extended magnitude) {
    int exponent = 0;
    const Extended fraction = std::frexp(magnitude, &exponent);
    BinaryParts parts{static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
    // Below the normal range the significand's low bits are zeros that can be dropped.
    while (parts.exponent < kLowestExponent) {
        parts.significand >>= 1;
        ++parts.exponent;
    }
    return parts;
}

// (2k ± 1) × 2^(exponent - 1): the midpoint to a neighbour one unit away.
ExactValue Midpoint(std::uint64_t k, bool above, std::int64_t exponent) {
    ExactValue v{BigNatural(above ? k : k - 1), exponent - 1, 0};
    v.n.ShiftLeft(1);
    v.n.Add(1);
    return v;
}

} // namespace

int Compare(const ExactValue &a, const ExactValue &b) {
    if (const std::optional<int> rough = RoughCompare(a, b))
        return *rough;
    const std::int64_t binaryBase = std::min(a.binaryExponent, b.binaryExponent);
    const std::int64_t decimalBase = std::min(a.decimalExponent, b.decimalExponent);
    return Compare(Scaled(a, binaryBase, decimalBase), Scaled(b, binaryBase, decimalBase));
}

ExactValue ExactMagnitude(Extended value) {
    if (value == 0)
        return ExactValue{};
    const BinaryParts parts = Decompose(std::fabs(value));
    return ExactValue{BigNatural(parts.significand), parts.exponent, 0};
}

ExactValue OverflowThreshold() {
    return Midpoint(~std::uint64_t{0}, true, 16383 - 63);
}

bool IsNearestExtended(const ExactValue &decimal, Extended magnitude) {
    if (magnitude == 0)
        return Compare(decimal, ExactValue{BigNatural(1), kLowestExponent - 1, 0}) <= 0;
    const BinaryParts parts = Decompose(magnitude);
    const ExactValue above = Midpoint(parts.significand, true, parts.exponent);
    // Just above a power of two the neighbour below lies half as far away.
    const bool gapHalvesBelow =
        parts.significand == kImplicitBit && parts.exponent > kLowestExponent;
    const ExactValue below = gapHalvesBelow ? Midpoint(~std::uint64_t{0}, true, parts.exponent - 1)
                                            : Midpoint(parts.significand, false, parts.exponent);
    const int toBelow = Compare(decimal, below);
    const int toAbove = Compare(decimal, above);
    if (toBelow < 0 || toAbove > 0)
        return false;
    if (toBelow == 0 || toAbove == 0)
        return parts.significand % 2 == 0;
    return true;
}
