// log10 of the native Extended, as the unit's own log10l answers every value but the positive
// finite ones; those the decimal logarithm computes from their bits.
#include "Extended.h"

#ifndef EXTENDED_SOFT

#include "DecimalLogarithm.h"
#include "ExtendedBits.h"

#include <cfenv>
#include <limits>

Extended Log10(Extended x) {
    if (IsNan(x))
        return x + x; // quiet, raising the invalid operation a signaling one raises
    if (x == 0) {
        std::feraiseexcept(FE_DIVBYZERO);
        return -std::numeric_limits<Extended>::infinity();
    }
    if (x < 0) {
        std::feraiseexcept(FE_INVALID);
        return -std::numeric_limits<Extended>::quiet_NaN(); // the unit's indefinite
    }
    if (IsInfinite(x))
        return x;
    return FromBits(Log10OfPositive(BitsOf(x)));
}

#endif
