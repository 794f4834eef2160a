// Where a magnitude stands among the powers of ten, settled by exact comparison: a rounded
// logarithm alone cannot tell which side of 10^k a value lies on when it lies within its last
// place of it, and neither can a rounded product.
#pragma once

#include "Extended.h"

// 10^n, exact in Extended for n from 0 to 27.
Extended ExactPowerOfTen(int n);

// log10 |x|, correctly rounded, with the largest k such that 10^k ≤ |x| and the smallest such
// that |x| ≤ 10^k; x finite and not zero.
struct TDecades {
    Extended log10 = 0;
    int floor = 0;
    int ceil = 0;
};
TDecades DecadesOf(Extended x);

inline int FloorDecade(Extended x) {
    return DecadesOf(x).floor;
}
inline int CeilDecade(Extended x) {
    return DecadesOf(x).ceil;
}

// Whether a · 10^n > b, exactly: a and b finite and not negative, n from 0 to 27.
bool TimesPowerOfTenExceeds(Extended a, int n, Extended b);
