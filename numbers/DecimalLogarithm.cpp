#include "DecimalLogarithm.h"

#include "Mpfr.h"

#include <gmp.h>

#include <array>
#include <bit>
#include <cstdint>

namespace {

using Unsigned = unsigned __int128;
using Signed = __int128;

// log10 x = e · log10 2 + log10 m for x = m · 2^e, 1 ≤ m < 2. m is brought near 1 by a factor c
// from a table indexed by its first seven bits after the leading one: r = m · c lies within 2^-8
// of 1, and log10 m = log10 r + log10(1/c), with ln r from its series. The small quantities are
// kept as 1.126 fixed point, the sum as 17.110.
constexpr int kSmallBits = 126;
constexpr int kSumBits = 110;
constexpr int kIndexBits = 7;
constexpr int kTableSize = 1 << kIndexBits;
// Terms of ln(1 + t) = t - t²/2 + t³/3 - ...: for |t| < 2^-8 the 15th is below 2^-123.
constexpr int kTerms = 14;
// What the fast path may be off by, in units of the sum's last place: fewer than 3 as worked
// out term by term; the margin costs nothing but a rare trip to MPFR.
constexpr Unsigned kErrorBound = 16;

// A real number rounded to the fixed point of `bits` fraction bits.
Signed Fixed(mpfr_srcptr value, int bits) {
    MpfrNumber scaled(mpfr_get_prec(value));
    mpfr_mul_2si(scaled.Get(), value, bits, MPFR_RNDN);
    mpz_t whole;
    mpz_init(whole);
    mpfr_get_z(whole, scaled.Get(), MPFR_RNDN);
    const bool negative = mpz_sgn(whole) < 0;
    mpz_abs(whole, whole);
    Unsigned magnitude = 0;
    for (std::size_t limb = mpz_size(whole); limb-- > 0;)
        magnitude =
            (magnitude << GMP_NUMB_BITS) | mpz_getlimbn(whole, static_cast<mp_size_t>(limb));
    mpz_clear(whole);
    return negative ? -static_cast<Signed>(magnitude) : static_cast<Signed>(magnitude);
}

struct TConstants {
    std::array<std::uint64_t, kTableSize> factor{}; // c × 2^64, c ≈ 1 / (middle of m's range)
    std::array<Signed, kTableSize> logOfInverse{};  // log10(1/c), 1.126
    std::array<Signed, kTerms + 1> inverse{};       // 1/n, 1.126
    Signed log10Of2 = 0;                            // 1.126
    Signed log10OfE = 0;                            // 1/ln 10, 1.126

    TConstants() {
        MpfrNumber a(256);
        MpfrNumber b(256);
        for (int i = 0; i < kTableSize; ++i) {
            // 2^64 / (1 + (i + 1/2) / 128), rounded to a whole number.
            const std::uint64_t c = static_cast<std::uint64_t>(
                (Unsigned{1} << (64 + kIndexBits + 1)) / (2 * kTableSize + 2 * i + 1) +
                (((Unsigned{1} << (64 + kIndexBits + 1)) % (2 * kTableSize + 2 * i + 1)) * 2 >=
                         static_cast<Unsigned>(2 * kTableSize + 2 * i + 1)
                     ? 1
                     : 0));
            factor[static_cast<std::size_t>(i)] = c;
            mpfr_set_uj_2exp(a.Get(), c, -64, MPFR_RNDN); // exact
            mpfr_log10(b.Get(), a.Get(), MPFR_RNDN);
            mpfr_neg(b.Get(), b.Get(), MPFR_RNDN);
            logOfInverse[static_cast<std::size_t>(i)] = Fixed(b.Get(), kSmallBits);
        }
        for (int n = 1; n <= kTerms; ++n) {
            const Unsigned one = Unsigned{1} << kSmallBits;
            inverse[static_cast<std::size_t>(n)] = static_cast<Signed>(
                (one + static_cast<Unsigned>(n / 2)) / static_cast<Unsigned>(n));
        }
        mpfr_set_ui(a.Get(), 2, MPFR_RNDN);
        mpfr_log10(b.Get(), a.Get(), MPFR_RNDN);
        log10Of2 = Fixed(b.Get(), kSmallBits);
        mpfr_set_ui(a.Get(), 10, MPFR_RNDN);
        mpfr_log(b.Get(), a.Get(), MPFR_RNDN);
        mpfr_ui_div(b.Get(), 1, b.Get(), MPFR_RNDN);
        log10OfE = Fixed(b.Get(), kSmallBits);
    }
};

const TConstants &Constants() {
    static const TConstants constants;
    return constants;
}

// a · b for 1.126 numbers of magnitude about 1 at most, rounded towards zero.
Signed Multiply(Signed a, Signed b) {
    const bool negative = (a < 0) != (b < 0);
    const Unsigned x = static_cast<Unsigned>(a < 0 ? -a : a);
    const Unsigned y = static_cast<Unsigned>(b < 0 ? -b : b);
    const Unsigned xHigh = x >> 64;
    const Unsigned xLow = static_cast<std::uint64_t>(x);
    const Unsigned yHigh = y >> 64;
    const Unsigned yLow = static_cast<std::uint64_t>(y);
    // Each half-product stays below 2^127, so the middle sum cannot overflow.
    const Unsigned middle = xHigh * yLow + xLow * yHigh + ((xLow * yLow) >> 64);
    const Unsigned product =
        ((xHigh * yHigh) << (128 - kSmallBits)) + (middle >> (kSmallBits - 64));
    return negative ? -static_cast<Signed>(product) : static_cast<Signed>(product);
}

// log10 x in 17.110 fixed point, within kErrorBound of its last place.
Signed FixedLog10(TNormalized x) {
    const TConstants &k = Constants();
    const std::size_t index =
        static_cast<std::size_t>((x.significand >> (63 - kIndexBits)) & (kTableSize - 1));
    // r = m · c exactly, as a 1.127 number; t = r − 1 then fits 1.126 with one bit dropped.
    const Unsigned r = static_cast<Unsigned>(x.significand) * k.factor[index];
    const Signed t = (static_cast<Signed>(r - (Unsigned{1} << 127))) >> 1;

    Signed series = k.inverse[kTerms];
    for (int n = kTerms - 1; n >= 1; --n)
        series = k.inverse[static_cast<std::size_t>(n)] - Multiply(t, series);
    const Signed logOfM = Multiply(Multiply(t, series), k.log10OfE) + k.logOfInverse[index];

    // e · log10 2 with log10 2 split, so that nothing overflows: e has at most 15 bits.
    constexpr int kDrop = kSmallBits - kSumBits;
    const Signed high = k.log10Of2 >> kDrop;
    const Signed low = k.log10Of2 & ((Signed{1} << kDrop) - 1);
    const Signed e = x.exponent;
    return e * high + ((e * low) >> kDrop) + (logOfM >> kDrop);
}

// The place of the highest bit set; -1 for zero.
int TopBit(Unsigned n) {
    const std::uint64_t high = static_cast<std::uint64_t>(n >> 64);
    if (high != 0)
        return 127 - std::countl_zero(high);
    const std::uint64_t low = static_cast<std::uint64_t>(n);
    return low != 0 ? 63 - std::countl_zero(low) : -1;
}

// A fixed-point magnitude with `fraction` fraction bits, its top bit at `top`, rounded to 64
// bits: the x87 encoding of a result that is not subnormal.
TX87Bits Encoded(bool negative, std::uint64_t significand, int top, int fraction) {
    const int biased = top - fraction + TX87Bits::kBias;
    return {static_cast<std::uint16_t>((negative ? TX87Bits::kSignBit : 0) | biased), significand};
}

} // namespace

MpfrNumber MpfrMagnitude(TX87Bits x) {
    const TNormalized n = Normalized(x);
    const MpfrWideRange wide;
    MpfrNumber magnitude(64);
    mpfr_set_uj_2exp(magnitude.Get(), n.significand, n.exponent - 63, MPFR_RNDN);
    return magnitude;
}

// Every value of ours and its logarithm lie well inside MPFR's widest exponent range; it is set
// for this call, whatever range the thread uses for other work.
TX87Bits Log10OfMagnitude(mpfr_srcptr value) {
    const MpfrExponentRange range(mpfr_get_emin_min(), mpfr_get_emax_max());
    MpfrNumber logarithm(64);
    if (mpfr_sgn(value) > 0) {
        mpfr_log10(logarithm.Get(), value, MPFR_RNDN);
    } else {
        MpfrNumber magnitude(mpfr_get_prec(value));
        mpfr_neg(magnitude.Get(), value, MPFR_RNDN); // exact
        mpfr_log10(logarithm.Get(), magnitude.Get(), MPFR_RNDN);
    }
    if (mpfr_zero_p(logarithm.Get()))
        return {};
    const bool negative = mpfr_sgn(logarithm.Get()) < 0;
    const mpfr_exp_t exponent = mpfr_get_exp(logarithm.Get()); // 0.1xxx × 2^exponent
    mpfr_abs(logarithm.Get(), logarithm.Get(), MPFR_RNDN);
    mpfr_mul_2si(logarithm.Get(), logarithm.Get(), 64 - exponent, MPFR_RNDN); // exact: 64 bits
    const std::uint64_t significand = mpfr_get_uj(logarithm.Get(), MPFR_RNDN);
    return Encoded(negative, significand, static_cast<int>(exponent - 1), 0);
}

TX87Bits Log10OfPositiveByMpfr(TX87Bits x) {
    return Log10OfMagnitude(MpfrMagnitude(x).Get());
}

TX87Bits Log10OfPositive(TX87Bits x) {
    const Signed sum = FixedLog10(Normalized(x));
    const bool negative = sum < 0;
    const Unsigned magnitude = static_cast<Unsigned>(negative ? -sum : sum);
    // The fast result is rounded only where at least 5 bits lie below its 64, and it lies
    // further from a midpoint between two 64-bit values than it can be off.
    const int top = TopBit(magnitude);
    const int below = top - 63;
    if (below < 5)
        return Log10OfPositiveByMpfr(x);
    const Unsigned rest = magnitude & ((Unsigned{1} << below) - 1);
    const Unsigned half = Unsigned{1} << (below - 1);
    if ((rest > half ? rest - half : half - rest) <= kErrorBound)
        return Log10OfPositiveByMpfr(x);
    Unsigned significand = (magnitude >> below) + (rest > half ? 1 : 0);
    int resultTop = top;
    if ((significand >> 64) != 0) { // carried into the next binade
        significand >>= 1;
        ++resultTop;
    }
    return Encoded(negative, static_cast<std::uint64_t>(significand), resultTop, kSumBits);
}
