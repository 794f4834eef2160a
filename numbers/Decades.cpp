#include "Decades.h"

#include "DecimalLogarithm.h"
#include "ExtendedBits.h"

namespace {

int Sign(int comparison) {
    return comparison < 0 ? -1 : comparison > 0 ? 1 : 0;
}

// The sign of |value| − 10^k, exactly. 10^k rounded down and up beyond the value's precision
// settle it unless |value| lies between the two; then the exact power does.
int CompareWithPowerOfTen(mpfr_srcptr value, long k) {
    const MpfrWideRange wide;
    const mpfr_prec_t precision = mpfr_get_prec(value) + 64;
    MpfrNumber ten(8);
    mpfr_set_ui(ten.Get(), 10, MPFR_RNDN);
    MpfrNumber below(precision);
    if (mpfr_pow_si(below.Get(), ten.Get(), k, MPFR_RNDD) == 0)
        return Sign(mpfr_cmpabs(value, below.Get()));
    MpfrNumber above(precision);
    mpfr_pow_si(above.Get(), ten.Get(), k, MPFR_RNDU);
    if (mpfr_cmpabs(value, above.Get()) >= 0)
        return 1;
    if (mpfr_cmpabs(value, below.Get()) <= 0)
        return -1;
    const MpfrNumber power = PowerOfTen(k < 0 ? -k : k);
    if (k >= 0)
        return Sign(mpfr_cmpabs(value, power.Get()));
    MpfrNumber scaled(power.Precision() + mpfr_get_prec(value));
    mpfr_mul(scaled.Get(), power.Get(), value, MPFR_RNDN);
    return Sign(mpfr_cmpabs_ui(scaled.Get(), 1));
}

// The one place the decades are decided, from `logarithm`, log10 |x| correctly rounded to 64
// bits. Rounding never carries a value across a whole number, which the rounded values include,
// so the logarithm's whole part is the decade unless it rounded to a whole number k itself: |x|
// may then lie a hair below 10^k, on it or above it, as `versusPowerOfTen(k)`, the sign of
// |x| − 10^k decided exactly, tells.
template <typename Compare>
TDecades Decided(Extended level, Extended logarithm, const Compare &versusPowerOfTen) {
    const Extended whole = Floor(logarithm);
    const int k = static_cast<int>(whole);
    if (logarithm != whole)
        return {level, k, k + 1};
    const int sign = versusPowerOfTen(k);
    if (sign == 0)
        return {level, k, k};
    return sign > 0 ? TDecades{level, k, k + 1} : TDecades{level, k - 1, k};
}

} // namespace

// 5^n needs fewer than 2.33 n + 1 bits: 10^n is exact with 3 n + 2.
MpfrNumber PowerOfTen(long n) {
    MpfrNumber power(3 * n + 2);
    mpfr_ui_pow_ui(power.Get(), 10, static_cast<unsigned long>(n), MPFR_RNDN);
    return power;
}

// The logarithm is the decimal logarithm's own, from the bits.
TDecades DecadesOf(Extended x) {
    const Extended logarithm = Log10(Abs(x));
    return Decided(logarithm, logarithm, [x](long k) {
        return CompareWithPowerOfTen(MpfrMagnitude(BitsOf(x)).Get(), k);
    });
}

// A number of more than 64 bits takes two logarithms: the level's, of the number rounded, and
// the correctly rounded one the decades are decided from.
TDecades DecadesOf(mpfr_srcptr value) {
    const Extended logarithm = FromBits(Log10OfMagnitude(value));
    Extended level = logarithm;
    if (mpfr_get_prec(value) > 64) {
        const MpfrWideRange wide;
        MpfrNumber rounded(64);
        mpfr_set(rounded.Get(), value, MPFR_RNDN);
        level = FromBits(Log10OfMagnitude(rounded.Get()));
    }
    return Decided(level, logarithm, [value](long k) { return CompareWithPowerOfTen(value, k); });
}
