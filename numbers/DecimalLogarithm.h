// log10 of an x87 extended value, correctly rounded (to nearest; no logarithm of such a value is
// a tie), computed from its bits with integer arithmetic alone: the same result on every
// processor and for both Extended types, and no x87 transcendental instruction, whose last bit
// differs between makers. A 128-bit fixed-point evaluation settles nearly every value; the few it
// cannot round with certainty, and values near 1, go to MPFR.
#pragma once

#include "X87Bits.h"

// log10 x for x positive, finite and not zero.
TX87Bits Log10OfPositive(TX87Bits x);

// The same through MPFR alone: the fallback, and the reference the fast path is tested against.
TX87Bits Log10OfPositiveByMpfr(TX87Bits x);
