// MPFR as the program uses it: a number that owns its memory, the exponent range set for a scope
// and put back after it, and the binary formats MPFR rounds into, gradual underflow included.
#pragma once

// Before mpfr.h, which declares its intmax_t functions (mpfr_get_sj, ...) only after it.
#include <cstdint>
#include <mpfr.h>

// A binary floating-point format as MPFR describes it: every value is 0.1b…b × 2^e with
// `precision` bits and emin ≤ e ≤ emax. With gradual underflow the values below
// 2^(emin + precision - 2) keep fewer bits, as IEEE 754's subnormals do; without it the smallest
// is 2^(emin - 1).
struct MpfrFormat {
    mpfr_prec_t precision = 0;
    mpfr_exp_t emin = 0;
    mpfr_exp_t emax = 0;
    bool gradualUnderflow = false;

    // The IEEE 754 format of `precision` significant bits (the leading one counted) and
    // `exponentBits` exponent bits, with its subnormals: binary32 is Ieee(24, 8).
    static constexpr MpfrFormat Ieee(int precision, int exponentBits) {
        const mpfr_exp_t bias = (mpfr_exp_t{1} << (exponentBits - 1)) - 1;
        return {precision, 3 - bias - precision, bias + 1, true};
    }

    // The smallest exponent at which a value keeps all of its bits.
    constexpr mpfr_exp_t FullPrecisionExponent() const {
        return gradualUnderflow ? emin + precision - 1 : emin;
    }

    bool operator==(const MpfrFormat &) const = default;
};

// The range MPFR's own defaults give every thread: far beyond any number a text of ours can
// hold (an exponent of up to about 10^9 in binary).
inline constexpr mpfr_exp_t kWideEmin = 1 - (mpfr_exp_t{1} << 30);
inline constexpr mpfr_exp_t kWideEmax = (mpfr_exp_t{1} << 30) - 1;

// MPFR keeps its exponent range per thread. This sets it for the object's life and puts the
// range it found back when the object goes, an exception included.
class MpfrExponentRange {
public:
    MpfrExponentRange(mpfr_exp_t emin, mpfr_exp_t emax);
    explicit MpfrExponentRange(const MpfrFormat &format)
        : MpfrExponentRange(format.emin, format.emax) {}
    ~MpfrExponentRange();
    MpfrExponentRange(const MpfrExponentRange &) = delete;
    MpfrExponentRange &operator=(const MpfrExponentRange &) = delete;

private:
    mpfr_exp_t savedEmin_;
    mpfr_exp_t savedEmax_;
    bool changed_;
};

// The wide range for the object's life, for numbers of any format and the exact numbers made of
// them.
class MpfrWideRange : public MpfrExponentRange {
public:
    MpfrWideRange() : MpfrExponentRange(kWideEmin, kWideEmax) {}
};

// An MPFR number that owns its memory: copied with its precision, moved without copying the
// limbs. A number moved from is still a number (a NaN of the least precision), so that whatever
// the standard library does with values (swap, sort, assignment into it) meets a valid one.
class MpfrNumber {
public:
    // +0 with `precision` bits.
    explicit MpfrNumber(mpfr_prec_t precision);
    MpfrNumber(const MpfrNumber &other);
    MpfrNumber(MpfrNumber &&other) noexcept;
    MpfrNumber &operator=(const MpfrNumber &other);
    MpfrNumber &operator=(MpfrNumber &&other) noexcept;
    ~MpfrNumber();

    mpfr_ptr Get() { return number_; }
    mpfr_srcptr Get() const { return number_; }
    mpfr_prec_t Precision() const { return mpfr_get_prec(number_); }

private:
    mpfr_t number_;
};

// Rounds `number` into `format`: `number` holds a result rounded to nearest to the format's
// precision, which rounding gave the ternary value `inexact` (as MPFR's functions return it), in
// any exponent range that holds it. Afterwards it holds the format's value nearest to the exact
// result: an infinity beyond the largest, fewer bits among the subnormals, zero below them.
// Returns the new ternary value.
int RoundIntoFormat(mpfr_ptr number, int inexact, const MpfrFormat &format);

// The exact value of a long double (any format the compiler has), with its precision.
MpfrNumber ExactMpfr(long double value);
