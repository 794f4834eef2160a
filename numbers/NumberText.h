// Number texts: Extended values and integers read from and written to text, with the decimal
// separator given by the caller. Free of any toolkit and of the process's C locale.
#pragma once

#include "Extended.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads `text` as a decimal number: blanks (spaces only), an optional sign, digits with an
// optional `separator` and fraction (a lone separator is 0), an optional exponent (E or e, an
// optional sign, digits read only while the exponent stays below 500), blanks. Stores the
// Extended nearest to the number in `value` (ties to even; a number too small for the range gives
// 0 or a subnormal) and returns true; returns false, leaving `value` alone, for any other text
// and for a number beyond the Extended range. The rounding mode, the exception flags and errno
// are left as they were found.
bool TryStrToFloat(std::string_view text, Extended &value, std::string_view separator);

// The number of `text`, read by the grammar above, written out for a correctly rounded
// conversion in the "C" locale: a sign if negative, the integer digits ("0" if none), a full stop,
// the fraction digits ("0" if none), "e" and the exponent, as in "-12.5e3" or "0.0e0". Nothing for
// a text that is not a number. TryStrToFloat converts this text to Extended; other formats
// convert the same text.
std::optional<std::string> NormalisedNumberText(std::string_view text, std::string_view separator);

// Writes `value` in the general format with 15 significant digits: fixed notation from 0.0001
// up to below 1E15, scientific notation ("1E-5", "1E15") outside. Zero of either sign and values
// below the normal range are written "0"; infinities and NaN "INF", "-INF" and "NAN".
std::string FloatToStr(Extended value, std::string_view separator);

// A number written with a full stop, the full stop swapped for `separator`.
std::string WithSeparator(std::string_view text, std::string_view separator);

// Decimal digits with a leading '-' for negatives, no grouping.
std::string IntToStr(std::int64_t value);
