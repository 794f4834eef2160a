/*
 * Turns raised floating-point fault flags into exceptions: Checked clears the flags, runs an
 * operation such as the square root here, then has the flags read and thrown.
 */
#include "ExtendedMath.h"

#include <cfenv>

namespace ExtendedMath {

// The native build reads the unit's status flags; the soft one the flags its operations keep.
#ifdef EXTENDED_SOFT

void ClearFaults() {
    ClearSoftFaults();
}

void ThrowRaisedFault() {
    const unsigned raised = SoftFaults();
    ClearFaults();
    if (raised & kSoftInvalid)
        throw EInvalidOp();
    if (raised & kSoftZeroDivide)
        throw EZeroDivide();
    if (raised & kSoftOverflow)
        throw EOverflow();
}

#else

void ClearFaults() {
    std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

void ThrowRaisedFault() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    // The flags are already copied, and clearing them before a throw keeps them from outliving the
    // exception.
    ClearFaults();
    if (raised & FE_INVALID)
        throw EInvalidOp();
    if (raised & FE_DIVBYZERO)
        throw EZeroDivide();
    if (raised & FE_OVERFLOW)
        throw EOverflow();
}

#endif

} // namespace ExtendedMath

Extended Sqrt(Extended x) {
    return Checked([&] {
        // Otherwise the root could be computed before Checked clears the flags, losing a negative
        // operand's fault.
        ExtendedMath::Fence(x);
        return SquareRoot(x);
    });
}
