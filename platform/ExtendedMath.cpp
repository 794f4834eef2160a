/*
 * Turns the floating-point environment's sticky exception flags into C++ exceptions.
 */
#include "ExtendedMath.h"

#include <cfenv>
#include <cmath>

namespace ExtendedMath {

void ClearFaults() {
    std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

void ThrowRaisedFault() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    // Cleared before any throw, or the stale flags would be blamed on a later computation.
    ClearFaults();
    // With several flags raised, invalid wins over division by zero, and that over overflow.
    if (raised & FE_INVALID)
        throw EInvalidOp();
    if (raised & FE_DIVBYZERO)
        throw EZeroDivide();
    if (raised & FE_OVERFLOW)
        throw EOverflow();
}

} // namespace ExtendedMath

Extended Sqrt(Extended x) {
    return Checked([&] {
        ExtendedMath::Fence(x);
        return std::sqrt(x);
    });
}
