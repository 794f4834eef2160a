// What the root iteration in a format needs of that format's numbers, once per number type: X
// read from its text, the whole numbers it starts from, the correctly rounded square root, and
// each value exactly as an MPFR number, from which its texts and logarithms come.
#pragma once

#include "numbers/Extended.h"
#include "numbers/Mpfr.h"
#include "numbers/SoftExtended.h"
#include "numbers/SoftFloatMpfr.h"
#include "numbers/WideFloat.h"

#include <optional>
#include <string>

template <typename Number> class TFormatNumbers;

// The soft formats: binary32, binary64, binary128, and the x87's in the soft build.
template <typename Format> class TFormatNumbers<SoftFloat<Format>> {
public:
    using Number = SoftFloat<Format>;

    MpfrFormat Mpfr() const { return MpfrFormatOf(Number()); }
    // A text in the C library's form, correctly rounded; nothing when it lies beyond the range.
    std::optional<Number> Read(const std::string &text) const {
        Number value;
        if (!ReadDecimal(text, value))
            return std::nullopt;
        return value;
    }
    Number Whole(long n) const { return Number(n); }
    Number Root(const Number &x) const { return SquareRoot(x); }
    MpfrNumber Exact(const Number &x) const { return ToMpfr(x); }
};

#ifndef EXTENDED_SOFT

// The x87's own long double, the Extended of the main window: read as the soft type reads it,
// which is exactly how strtold reads it.
template <> class TFormatNumbers<long double> {
public:
    using Number = long double;

    MpfrFormat Mpfr() const { return MpfrFormatOf(SoftExtended()); }
    std::optional<Number> Read(const std::string &text) const {
        SoftExtended value;
        if (!ReadDecimal(text, value))
            return std::nullopt;
        return static_cast<long double>(value);
    }
    Number Whole(long n) const { return static_cast<Number>(n); }
    Number Root(const Number &x) const { return SquareRoot(x); }
    MpfrNumber Exact(const Number &x) const { return ExactMpfr(x); }
};

#endif

// The reference: a precision chosen at run time.
template <> class TFormatNumbers<WideFloat> {
public:
    using Number = WideFloat;

    explicit TFormatNumbers(mpfr_prec_t precision) : precision_(precision) {}

    MpfrFormat Mpfr() const { return WideFloat::FormatOf(precision_); }
    std::optional<Number> Read(const std::string &text) const {
        WideFloat value(0, precision_);
        if (!WideFloat::Read(text, precision_, value) || mpfr_inf_p(value.Number().Get()))
            return std::nullopt;
        return value;
    }
    Number Whole(long n) const { return WideFloat(n, precision_); }
    Number Root(const Number &x) const { return SquareRoot(x); }
    MpfrNumber Exact(const Number &x) const { return x.Number(); }

private:
    mpfr_prec_t precision_;
};

// An MPFR number rounded to the nearest Extended (ties to even).
inline Extended ToExtended(mpfr_srcptr value) {
    const SoftExtended rounded = FromMpfr<X87Format>(value);
#ifdef EXTENDED_SOFT
    return rounded;
#else
    return static_cast<long double>(rounded);
#endif
}
