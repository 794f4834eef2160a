// Where a magnitude stands among the powers of ten, settled by exact comparison: a rounded
// logarithm alone cannot tell which side of 10^k a value lies on when it lies within its last
// place of it, and neither can a rounded product.
#pragma once

#include "Extended.h"
#include "Mpfr.h"

#include <limits>

// Where a magnitude |x| stands among the powers of ten, as a plot places it: its level, log10 |x|
// rounded to the nearest Extended, and the whole decades around it, the largest k with
// 10^k ≤ |x| and the smallest with |x| ≤ 10^k (the same k only at a power of ten). Zero has no
// decades and a level of minus infinity, which a plot stands on its floor.
struct TDecades {
    Extended log10 = -std::numeric_limits<Extended>::infinity();
    int floor = 0;
    int ceil = 0;
};

// The decades of x, finite and not zero.
TDecades DecadesOf(Extended x);

// The decades of an MPFR number of any precision, finite and not zero, decided exactly for the
// number itself. Its level is log10 of the number rounded to 64 bits first, as the plot places
// every format's values.
TDecades DecadesOf(mpfr_srcptr value);

inline int FloorDecade(Extended x) {
    return DecadesOf(x).floor;
}
inline int CeilDecade(Extended x) {
    return DecadesOf(x).ceil;
}

// 10^n exactly, for n ≥ 0, in MPFR's wide range.
MpfrNumber PowerOfTen(long n);
