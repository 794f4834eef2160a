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
#ifdef __GLIBC__
inline Extended SquareRoot(Extended x) {
    return std::sqrt(x);
}
#else
// The x87's own square root, as glibc's sqrtl is: MinGW-w64's returns a NaN for a negative number
// without raising the invalid operation.
inline Extended SquareRoot(Extended x) {
    Extended root;
    __asm__("fsqrt" : "=t"(root) : "0"(x));
    return root;
}
#endif
// Correctly rounded and computed without the unit's logarithm instruction, whose last bit
// differs between processor makers: the same bits on every machine and as the soft type's.
Extended Log10(Extended x);
inline Extended Floor(Extended x) {
    return std::floor(x);
}
inline Extended Ceil(Extended x) {
    return std::ceil(x);
}
#ifdef __GLIBC__
inline Extended RoundToEven(Extended x) {
    return roundevenl(x);
}
#else
// Without glibc's roundevenl (MinGW-w64): rounding half away from zero, a half taken back to the
// even neighbour. Every step is exact, whatever the rounding mode; the sign of zero is kept. An
// infinity or a NaN comes back as glibc's does (x + x: a signaling NaN quieted, with the invalid
// operation raised, and no fault otherwise).
inline Extended RoundToEven(Extended x) {
    if (std::isinf(x) || std::isnan(x))
        return x + x;
    const Extended away = std::round(x);
    if (std::fabs(away - x) == 0.5L && std::fmod(away, 2.0L) != 0)
        return std::copysign(away - std::copysign(1.0L, x), x);
    return away;
}
#endif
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
