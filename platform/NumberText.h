// Number texts: Extended values and integers read from and written to text, with the decimal
// separator given by the caller. Free of any toolkit and of the process's C locale.
#pragma once

#include "Extended.h"

#include <cstdint>
#include <string>
#include <string_view>

// Reads `text` as a decimal number: blanks (spaces only), an optional sign, digits with an
// optional `separator` and fraction, an optional exponent, blanks. Stores the Extended nearest to
// the number in `value` and returns true; returns false, leaving `value` alone, for any other
// text and for a number beyond the Extended range.
bool TryStrToFloat(std::string_view text, Extended &value, std::string_view separator);

// Writes `value` in the general format with 15 significant digits.
std::string FloatToStr(Extended value, std::string_view separator);

std::string IntToStr(std::int64_t value);
