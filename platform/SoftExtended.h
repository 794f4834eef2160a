// The 80-bit extended real computed in software, bit for bit as the x87 unit computes it with a
// 64-bit significand and round to nearest, ties to even: the Extended of every machine whose
// long double is another format. The value is kept as the x87 encoding; each operation hands it
// to MPFR at 64-bit precision with the x87 exponent range and gradual underflow. It is one of the
// soft formats of SoftFloat.h.
#pragma once

#include "SoftFloat.h"

using SoftExtended = SoftFloat<X87Format>;

static_assert(std::is_trivially_copyable_v<SoftExtended>);
