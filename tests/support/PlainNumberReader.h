// A second reader of number texts, for tests only: a table-driven state machine over classes of
// characters, and an exact comparison with the top of the Extended range. It shares nothing with
// the program's reader, so that the two can be set against each other.
#pragma once

#include "tests/support/ExactValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number a text stands for: digits × 10^exponent.
struct PlainNumber {
    bool negative = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string digits;
    std::int64_t exponent = 0;
};

// nullopt when `text` is not a number under `separator` (which must not be empty), also when its
// value lies beyond the Extended range.
std::optional<PlainNumber> ReadPlainNumber(std::string_view text, std::string_view separator);

ExactValue Magnitude(const PlainNumber &number);

// True when `text` (under `separator`) stands for `value`: the value is the Extended nearest to
// the number the text writes, found by exact arithmetic rather than by any C library's reader.
bool StandsFor(std::string_view text, std::string_view separator, Extended value);
