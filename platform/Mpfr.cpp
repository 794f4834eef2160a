/*
 * Gives MPFR's numbers and exponent range the lifetime of C++ objects: a MpfrNumber frees its
 * limbs when destroyed, a MpfrExponentRange puts back the limits it found. RoundIntoFormat fits a
 * result to a format under the range then in force, while ExactMpfr sets a wide range for its own
 * conversion.
 */
#include "Mpfr.h"

#include <cfloat>
#include <cstring>

MpfrExponentRange::MpfrExponentRange(mpfr_exp_t emin, mpfr_exp_t emax)
    : savedEmin_(mpfr_get_emin()), savedEmax_(mpfr_get_emax()) {
    if (emin != savedEmin_)
        mpfr_set_emin(emin);
    if (emax != savedEmax_)
        mpfr_set_emax(emax);
}

MpfrExponentRange::~MpfrExponentRange() {
    if (mpfr_get_emin() != savedEmin_)
        mpfr_set_emin(savedEmin_);
    if (mpfr_get_emax() != savedEmax_)
        mpfr_set_emax(savedEmax_);
}

MpfrNumber::MpfrNumber(mpfr_prec_t precision) {
    mpfr_init2(number_, precision);
    // mpfr_init2 leaves a NaN; a new number starts as +0.
    mpfr_set_zero(number_, 1);
}

MpfrNumber::MpfrNumber(const MpfrNumber &other) {
    mpfr_init2(number_, other.Precision());
    mpfr_set(number_, other.number_, MPFR_RNDN);
}

// The struct holds the pointer to the limbs: taking it takes the number.
MpfrNumber::MpfrNumber(MpfrNumber &&other) noexcept : owned_(other.owned_) {
    std::memcpy(number_, other.number_, sizeof number_);
    other.owned_ = false;
}

MpfrNumber &MpfrNumber::operator=(const MpfrNumber &other) {
    // Setting the precision discards the value, so self-assignment must be skipped.
    if (this != &other) {
        mpfr_set_prec(number_, other.Precision());
        mpfr_set(number_, other.number_, MPFR_RNDN);
    }
    return *this;
}

MpfrNumber &MpfrNumber::operator=(MpfrNumber &&other) noexcept {
    if (this != &other && other.owned_)
        mpfr_swap(number_, other.number_);
    return *this;
}

MpfrNumber::~MpfrNumber() {
    if (owned_)
        mpfr_clear(number_);
}

int RoundIntoFormat(mpfr_ptr number, int inexact, const MpfrFormat &format) {
    // `inexact` tells which way the number was already rounded; mpfr_subnormalize needs it to
    // round correctly when the first rounding produced an apparent tie.
    inexact = mpfr_check_range(number, inexact, MPFR_RNDN);
    if (format.gradualUnderflow && mpfr_regular_p(number) &&
        mpfr_get_exp(number) < format.FullPrecisionExponent())
        inexact = mpfr_subnormalize(number, inexact, MPFR_RNDN);
    return inexact;
}

MpfrNumber ExactMpfr(long double value) {
    MpfrNumber number(LDBL_MANT_DIG);
    const MpfrExponentRange wide(kWideEmin, kWideEmax);
    mpfr_set_ld(number.Get(), value, MPFR_RNDN);
    return number;
}
