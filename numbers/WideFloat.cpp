/*
 * Does arithmetic at a precision chosen at run time by handing each operation to MPFR, rounding to
 * nearest. Sums, differences and quotients of two numbers go through Apply, which picks the
 * result's precision; the other operations keep that of their one WideFloat operand. Results go
 * into a fresh number, so operands stay unchanged.
 */
#include "WideFloat.h"

#include "MpfrText.h"

#include <algorithm>
#include <utility>

WideFloat::WideFloat(long value, mpfr_prec_t precision) : number_(precision) {
    const MpfrWideRange range;
    mpfr_set_si(number_.Get(), value, MPFR_RNDN);
}

bool WideFloat::Read(const std::string &text, mpfr_prec_t precision, WideFloat &value) {
    WideFloat read(precision);
    // Parsing goes into a separate number, so a rejected text leaves the caller's value as it was.
    if (!ReadDecimalInto(text, read.number_.Get(), FormatOf(precision)))
        return false;
    value = std::move(read);
    return true;
}

WideFloat WideFloat::Apply(Binary operation, const WideFloat &a, const WideFloat &b) {
    // The wider operand sets the precision: 64 and 113 bits give a 113-bit result.
    WideFloat result(std::max(a.Precision(), b.Precision()));
    const MpfrWideRange range;
    operation(result.number_.Get(), a.number_.Get(), b.number_.Get(), MPFR_RNDN);
    return result;
}

WideFloat operator+(const WideFloat &a, const WideFloat &b) {
    return WideFloat::Apply(mpfr_add, a, b);
}

WideFloat operator-(const WideFloat &a, const WideFloat &b) {
    return WideFloat::Apply(mpfr_sub, a, b);
}

WideFloat operator/(const WideFloat &a, const WideFloat &b) {
    return WideFloat::Apply(mpfr_div, a, b);
}

WideFloat operator/(const WideFloat &a, long b) {
    WideFloat result(a.Precision());
    const MpfrWideRange range;
    // The divisor reaches MPFR as an integer, so it is not first rounded to a's precision.
    mpfr_div_si(result.number_.Get(), a.number_.Get(), b, MPFR_RNDN);
    return result;
}

bool operator==(const WideFloat &a, const WideFloat &b) {
    return mpfr_equal_p(a.number_.Get(), b.number_.Get()) != 0;
}

bool operator<(const WideFloat &a, const WideFloat &b) {
    return mpfr_less_p(a.number_.Get(), b.number_.Get()) != 0;
}

WideFloat Abs(const WideFloat &x) {
    WideFloat result(x.Precision());
    mpfr_abs(result.number_.Get(), x.number_.Get(), MPFR_RNDN);
    return result;
}

WideFloat SquareRoot(const WideFloat &x) {
    WideFloat result(x.Precision());
    const MpfrWideRange range;
    mpfr_sqrt(result.number_.Get(), x.number_.Get(), MPFR_RNDN);
    return result;
}
