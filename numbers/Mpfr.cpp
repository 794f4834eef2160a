#include "Mpfr.h"

#include <cfloat>

// Nothing is set where the range is already the one asked for, as it is for every operation of
// a run that holds its format's range.
MpfrExponentRange::MpfrExponentRange(mpfr_exp_t emin, mpfr_exp_t emax)
    : savedEmin_(mpfr_get_emin()), savedEmax_(mpfr_get_emax()),
      changed_(emin != savedEmin_ || emax != savedEmax_) {
    if (changed_) {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
}

MpfrExponentRange::~MpfrExponentRange() {
    if (changed_) {
        mpfr_set_emin(savedEmin_);
        mpfr_set_emax(savedEmax_);
    }
}

MpfrNumber::MpfrNumber(mpfr_prec_t precision) {
    mpfr_init2(number_, precision);
    mpfr_set_zero(number_, 1);
}

MpfrNumber::MpfrNumber(const MpfrNumber &other) {
    mpfr_init2(number_, other.Precision());
    mpfr_set(number_, other.number_, MPFR_RNDN);
}

// The limbs are taken by swapping them with a new number of the least precision: each object
// keeps limbs of its own, and no pointer is ever held twice.
MpfrNumber::MpfrNumber(MpfrNumber &&other) noexcept {
    mpfr_init2(number_, MPFR_PREC_MIN);
    mpfr_swap(number_, other.number_);
}

MpfrNumber &MpfrNumber::operator=(const MpfrNumber &other) {
    if (this != &other) {
        mpfr_set_prec(number_, other.Precision());
        mpfr_set(number_, other.number_, MPFR_RNDN);
    }
    return *this;
}

MpfrNumber &MpfrNumber::operator=(MpfrNumber &&other) noexcept {
    mpfr_swap(number_, other.number_);
    return *this;
}

MpfrNumber::~MpfrNumber() {
    mpfr_clear(number_);
}

int RoundIntoFormat(mpfr_ptr number, int inexact, const MpfrFormat &format) {
    inexact = mpfr_check_range(number, inexact, MPFR_RNDN);
    if (format.gradualUnderflow && mpfr_regular_p(number) &&
        mpfr_get_exp(number) < format.FullPrecisionExponent())
        inexact = mpfr_subnormalize(number, inexact, MPFR_RNDN);
    return inexact;
}

namespace {

// 10^k ≤ magnitude, decided by 10^k rounded down and up beyond the magnitude's precision, and
// exactly where the magnitude lies between the two.
bool PowerOfTenAtMost(long k, mpfr_srcptr magnitude) {
    const mpfr_prec_t precision = mpfr_get_prec(magnitude) + 64;
    MpfrNumber ten(8);
    mpfr_set_ui(ten.Get(), 10, MPFR_RNDN);
    MpfrNumber below(precision);
    MpfrNumber above(precision);
    mpfr_pow_si(below.Get(), ten.Get(), k, MPFR_RNDD);
    mpfr_pow_si(above.Get(), ten.Get(), k, MPFR_RNDU);
    if (mpfr_lessequal_p(above.Get(), magnitude))
        return true;
    if (mpfr_less_p(magnitude, below.Get()))
        return false;
    // 5^n needs fewer than 2.33 n + 1 bits: 10^|k| is exact with 3 |k| + 2.
    const long n = k < 0 ? -k : k;
    MpfrNumber power(3 * n + 2);
    mpfr_ui_pow_ui(power.Get(), 10, static_cast<unsigned long>(n), MPFR_RNDN);
    if (k >= 0)
        return mpfr_lessequal_p(power.Get(), magnitude);
    MpfrNumber scaled(power.Precision() + mpfr_get_prec(magnitude));
    mpfr_mul(scaled.Get(), power.Get(), magnitude, MPFR_RNDN);
    return mpfr_cmp_ui(scaled.Get(), 1) >= 0;
}

} // namespace

long DecimalDecade(mpfr_srcptr value) {
    const MpfrWideRange range;
    MpfrNumber magnitude(mpfr_get_prec(value));
    mpfr_abs(magnitude.Get(), value, MPFR_RNDN);
    MpfrNumber logarithm(64);
    mpfr_log10(logarithm.Get(), magnitude.Get(), MPFR_RNDN);
    mpfr_floor(logarithm.Get(), logarithm.Get());
    long k = mpfr_get_si(logarithm.Get(), MPFR_RNDN);
    while (!PowerOfTenAtMost(k, magnitude.Get()))
        --k;
    while (PowerOfTenAtMost(k + 1, magnitude.Get()))
        ++k;
    return k;
}

// A binary number is never 10^k for k < 0, whose 5^|k| in the denominator no power of two holds,
// nor for 5^k (more than 2k bits, as 5^k > 4^k) longer than its significand.
bool IsPowerOfTen(mpfr_srcptr value, long k) {
    if (k < 0 || !mpfr_regular_p(value) || 2 * k >= static_cast<long>(mpfr_get_prec(value)))
        return k == 0 && mpfr_cmpabs_ui(value, 1) == 0;
    const MpfrWideRange range;
    MpfrNumber power(3 * k + 2);
    mpfr_ui_pow_ui(power.Get(), 10, static_cast<unsigned long>(k), MPFR_RNDN);
    return mpfr_cmpabs(power.Get(), value) == 0;
}

MpfrNumber ExactMpfr(long double value) {
    MpfrNumber number(LDBL_MANT_DIG);
    const MpfrWideRange wide;
    mpfr_set_ld(number.Get(), value, MPFR_RNDN);
    return number;
}
