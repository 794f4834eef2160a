// The soft formats and MPFR side by side: a value's format as MPFR describes it, its exact MPFR
// number, and an MPFR number rounded into the format.
#pragma once

#include "Mpfr.h"
#include "SoftFloat.h"

template <typename Format> MpfrFormat MpfrFormatOf(SoftFloat<Format> value);

// The exact value, with the format's precision.
template <typename Format> MpfrNumber ToMpfr(SoftFloat<Format> value);

// The format's value nearest to `value` (ties to even), an infinity beyond its largest.
template <typename Format> SoftFloat<Format> FromMpfr(mpfr_srcptr value);
