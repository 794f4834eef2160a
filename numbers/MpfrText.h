// Decimal texts of binary values through MPFR, in the C library's form with a full stop and
// whatever the process's locale: a number read into a format, correctly rounded; the shortest text
// that reads back to a value; a value written with a format and precision, as printf writes it.
#pragma once

#include "Mpfr.h"

#include <charconv>
#include <string>

// Reads `text`, a whole decimal number (an optional sign, digits, an optional fraction and
// exponent), into `value`, whose precision must be the format's: the format's value nearest to
// the number (ties to even), an infinity of its sign beyond the largest. False, with `value` left
// alone, for any other text.
bool ReadDecimalInto(const std::string &text, mpfr_ptr value, const MpfrFormat &format);

// The shortest text that reads back in `format` to `value`, one of its finite values: the fewest
// significant digits, the nearest such text of that length, written positionally ("1234.5",
// "0.00012") or in scientific form ("1.2345e+30") as the C++ library's std::to_chars writes the
// shortest form: the shorter of the two, the positional when they tie, a whole number's
// positional form with all of its exact digits.
std::string ShortestText(mpfr_srcptr value, const MpfrFormat &format);

// The fewest significant digits that bring back every value of `precision` bits when it is written
// rounded to nearest and read again: 1 + ⌈precision · log10 2⌉, MPFR's own count.
int RoundTripDigits(mpfr_prec_t precision);

// ⌊n · log10 2⌋, the decimal exponent of 2^n (exactly for |n| below 28 000, within one up to
// 2^30): where a binary exponent lies among the decades, for bounds on the length of texts. Cheap
// enough to call for every value of a run.
int DecimalExponentOfPowerOfTwo(int n);

// A finite `value` written as printf writes it with %.*f, %.*e or %.*g (std::chars_format fixed,
// scientific, general) and `precision`.
std::string FormattedText(mpfr_srcptr value, std::chars_format format, int precision);
