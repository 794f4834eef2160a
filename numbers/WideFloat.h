// A binary floating-point number of a precision chosen at run time and MPFR's wide exponent
// range: the reference the program sets beside the hardware's formats. Every operation rounds to
// nearest, ties to even, once, at the precision of its operands; with exponents up to about ±10^9
// in binary no number of ours comes near the range's ends, so there are no subnormals.
#pragma once

#include "Mpfr.h"

#include <string>

class WideFloat {
public:
    // `value` rounded to `precision` bits.
    WideFloat(long value, mpfr_prec_t precision);

    // The format of the numbers of `precision` bits.
    static MpfrFormat FormatOf(mpfr_prec_t precision) {
        return {precision, kWideEmin, kWideEmax, false};
    }

    // `text`, a whole decimal number in the C library's form, read to the nearest value of
    // `precision` bits: false, with `value` left alone, for a text that is not one.
    static bool Read(const std::string &text, mpfr_prec_t precision, WideFloat &value);

    mpfr_prec_t Precision() const { return number_.Precision(); }
    MpfrFormat Format() const { return FormatOf(Precision()); }
    const MpfrNumber &Number() const { return number_; }

    friend WideFloat operator+(const WideFloat &a, const WideFloat &b);
    friend WideFloat operator-(const WideFloat &a, const WideFloat &b);
    friend WideFloat operator/(const WideFloat &a, const WideFloat &b);
    friend WideFloat operator/(const WideFloat &a, long b);
    friend bool operator==(const WideFloat &a, const WideFloat &b);
    friend bool operator<(const WideFloat &a, const WideFloat &b);
    friend bool operator>(const WideFloat &a, const WideFloat &b) { return b < a; }
    friend bool operator<=(const WideFloat &a, const WideFloat &b) { return a < b || a == b; }
    friend WideFloat Abs(const WideFloat &x);
    // The correctly rounded square root; a NaN for a negative x.
    friend WideFloat SquareRoot(const WideFloat &x);

private:
    using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

    explicit WideFloat(mpfr_prec_t precision) : number_(precision) {}
    static WideFloat Apply(Binary operation, const WideFloat &a, const WideFloat &b);

    MpfrNumber number_;
};
