// log10 of an x87 extended value, correctly rounded (to nearest; no logarithm of such a value is
// a tie), computed from its bits with integer arithmetic alone: the same result on every
// processor and for both Extended types, and no x87 transcendental instruction, whose last bit
// differs between makers. A 128-bit fixed-point evaluation settles nearly every value; the few it
// cannot round with certainty, and values near 1, go to MPFR.
#pragma once

#include "Mpfr.h"
#include "X87Bits.h"

// log10 x for x positive, finite and not zero.
TX87Bits Log10OfPositive(TX87Bits x);

// The same through MPFR alone: the fallback, and the reference the fast path is tested against.
TX87Bits Log10OfPositiveByMpfr(TX87Bits x);

// log10 |value| of an MPFR number of any precision, finite and not zero, correctly rounded to
// the x87's 64 bits; its logarithm must be a normal x87 value, as every logarithm of a number of
// up to 16 000 bits is.
TX87Bits Log10OfMagnitude(mpfr_srcptr value);

// |x| exactly, for x finite and not zero, as a number of 64 bits in MPFR's wide range.
MpfrNumber MpfrMagnitude(TX87Bits x);
