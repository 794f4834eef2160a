#include "Rounding.h"

#include "ExtendedMath.h"

namespace {

// Every Extended from -2^63 to 2^63 - 1 rounds into the 64-bit range; the next one up,
// 2^63 - 0.5, is a tie that goes to the even 2^63, one past it.
constexpr Extended kLowest = -0x1p63L;
constexpr Extended kHighest = 0x1p63L - 1;

} // namespace

std::int64_t Round(Extended X) {
    if (!(X >= kLowest && X <= kHighest))
        throw EInvalidOp();
    return static_cast<std::int64_t>(RoundToEven(X));
}
