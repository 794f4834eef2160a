// The texts of the step table's cells, with the decimal separator given by the caller: the exact
// values of the sides and their differences, the correct digits.
// Plain C++, as the program's other number texts are.
#pragma once

#include "numbers/Extended.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shortest text that reads back to exactly `value` (the standard library's shortest form for
// long double: "2.5", "1.6000000000000000002", "1e-17", "1.189731495357231765e+4932").
std::string ShortestText(Extended value, std::string_view separator);

// Which of `values` has the longest ShortestText (the first of equals); -1 when there are none.
// Writing every value costs microseconds each; most are never written here, since a length that
// no value's digits can beat ends the search.
int LongestShortestText(const std::vector<Extended> &values);

// The correct digits of `p` as the table shows them: how many significant digits of `root` the
// side has right, floor(-log10(|p - root| / root)) and never below 0, as a whole number; "все"
// where p is the root itself, empty where the root is 0 or there is none (X not above 0).
std::string CorrectDigitsText(Extended p, std::optional<Extended> root);
