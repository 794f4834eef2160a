// A long number's text made short enough to read in a table's cell: its leading significant
// digits, an ellipsis where the rest is cut, and its exponent. Plain C++, as the number texts are.
#pragma once

#include <string>
#include <string_view>

// `number` as written by the comparison ("-12", "1,4142…", "3,5e+44", the separator given) when it
// has at most `most` significant digits; else its first `kept` of them and "…": in place, where
// they all lie after the separator ("1,41421356…", "0,0001234…e-05"), else with the exponent
// moved so that one digit stands before the separator ("-6,21…e+85" for an 86-digit whole
// number). The digits shown are those of the text, cut and never rounded.
std::string ShortNumberText(std::string_view number, std::string_view separator, int most,
                            int kept);
