// The 80-bit extended real that every computation of the program uses: the compiler's long double
// where that is the x87 format, else (and on x86-64 with EXTENDED=soft) SoftExtended, the same
// bits computed in software. Code spells the <cmath> functions it needs as below (Abs, Log10, ...)
// so that one spelling serves both.
#pragma once

#include <limits>

#ifdef EXTENDED_SOFT

#include "SoftExtended.h"

using Extended = SoftExtended;

#else

#include <charconv>
#include <cmath>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384);

inline Extended Abs(Extended x) {
    return std::fabs(x);
}
inline bool IsNan(Extended x) {
    return std::isnan(x);
}
inline bool IsInfinite(Extended x) {
    return std::isinf(x);
}
inline bool IsFinite(Extended x) {
    return std::isfinite(x);
}
inline bool SignBit(Extended x) {
    return std::signbit(x);
}
inline Extended SquareRoot(Extended x) {
    return std::sqrt(x);
}
// Correctly rounded and computed without the unit's logarithm instruction, whose last bit
// differs between processor makers: the same bits on every machine and as the soft type's.
Extended Log10(Extended x);
inline Extended Floor(Extended x) {
    return std::floor(x);
}
inline Extended Ceil(Extended x) {
    return std::ceil(x);
}
inline Extended RoundToEven(Extended x) {
    return roundevenl(x);
}
inline Extended Ldexp(Extended x, int exponent) {
    return std::ldexp(x, exponent);
}
inline Extended Frexp(Extended x, int *exponent) {
    return std::frexp(x, exponent);
}
inline int ILogb(Extended x) {
    return std::ilogb(x);
}
inline Extended NextAfter(Extended from, Extended to) {
    return std::nextafter(from, to);
}

inline std::to_chars_result ToChars(char *first, char *last, Extended value) {
    return std::to_chars(first, last, value);
}
inline std::to_chars_result ToChars(char *first, char *last, Extended value,
                                    std::chars_format format, int precision) {
    return std::to_chars(first, last, value, format, precision);
}

#endif
