// The 80-bit extended real computed in software, bit for bit as the x87 unit computes it with a
// 64-bit significand and round to nearest, ties to even: the Extended of every machine whose
// long double is another format. The value is kept as the x87 encoding; each operation hands it
// to MPFR at 64-bit precision with the x87 exponent range and gradual underflow. It is one of the
// soft formats of SoftFloat.h.
#pragma once

#include "SoftFloat.h"

using SoftExtended = SoftFloat<X87Format>;

static_assert(std::is_trivially_copyable_v<SoftExtended>);

// The functions of SoftFloat.h for this format as plain functions, so that an argument of another
// type (a long double, an integer) converts to SoftExtended as it converts to long double.
constexpr SoftExtended Abs(SoftExtended x) {
    return Abs<X87Format>(x);
}
constexpr bool IsNan(SoftExtended x) {
    return IsNan<X87Format>(x);
}
constexpr bool IsInfinite(SoftExtended x) {
    return IsInfinite<X87Format>(x);
}
constexpr bool IsFinite(SoftExtended x) {
    return IsFinite<X87Format>(x);
}
constexpr bool SignBit(SoftExtended x) {
    return SignBit<X87Format>(x);
}
inline SoftExtended SquareRoot(SoftExtended x) {
    return SquareRoot<X87Format>(x);
}
inline SoftExtended Log10(SoftExtended x) {
    return Log10<X87Format>(x);
}
inline SoftExtended Floor(SoftExtended x) {
    return Floor<X87Format>(x);
}
inline SoftExtended Ceil(SoftExtended x) {
    return Ceil<X87Format>(x);
}
inline SoftExtended RoundToEven(SoftExtended x) {
    return RoundToEven<X87Format>(x);
}
inline int ILogb(SoftExtended x) {
    return ILogb<X87Format>(x);
}
inline SoftExtended NextAfter(SoftExtended from, SoftExtended to) {
    return NextAfter<X87Format>(from, to);
}
