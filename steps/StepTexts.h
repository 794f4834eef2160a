// The texts of the step table's cells, with the decimal separator given by the caller: the exact
// values of the sides and their differences, the correct digits.
// Plain C++, as the program's other number texts are.
#pragma once

#include "platform/Extended.h"

#include <optional>
#include <string>
#include <string_view>

// The shortest text that reads back to exactly `value` (the standard library's shortest form for
// long double: "2.5", "1.6000000000000000002", "1e-17", "1.189731495357231765e+4932").
std::string ShortestText(Extended value, std::string_view separator);

// How many decimal digits of the root the mean has right: -log10(|error| / root) with one decimal.
// "все" where the error is 0; empty where the root is 0 or there is none (X negative).
std::string CorrectDigitsText(Extended error, std::optional<Extended> root,
                              std::string_view separator);
