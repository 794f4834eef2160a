// Rounding of Extended values to whole numbers.
#pragma once

#include "Extended.h"

#include <cstdint>

// X rounded to the nearest whole number, a tie going to the even one (256.5 gives 256, -2.5
// gives -2), whatever rounding the floating-point unit is set to. EInvalidOp for a NaN and for a
// value whose rounding lies outside the 64-bit range.
std::int64_t Round(Extended X);
