// The differential check of number texts, shared by the fuzz target and the test that replays
// its findings: the program's reader and writer set against the plain reader and exact arithmetic.
#pragma once

#include <string>
#include <string_view>

// Reads `bytes` with TryStrToFloat under a full stop, a comma and a multi-byte separator chosen
// by the first byte, and with the plain reader. Empty when everything agrees; otherwise a
// description of the first disagreement. The checks, for each separator:
// - both readers agree on whether the text is a number; a failed read leaves the value alone;
// - a number reads as the Extended nearest to it, with its sign;
// - FloatToStr writes the 15-digit rounding of the value (18 digits to nearest even, then a 16th
//   digit of 5 or more rounds up), and that text reads back as the Extended nearest to it,
//   which is the value itself where the value was written with all its digits;
// - every text is handed over in a heap block of exactly its size, so that a read past its end
//   shows under AddressSanitizer.
std::string CheckNumberText(std::string_view bytes);
