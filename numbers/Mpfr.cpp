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

MpfrNumber ExactMpfr(long double value) {
    MpfrNumber number(LDBL_MANT_DIG);
    const MpfrWideRange wide;
    mpfr_set_ld(number.Get(), value, MPFR_RNDN);
    return number;
}
