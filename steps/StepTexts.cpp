#include "StepTexts.h"

#include "iteration/FormatNumbers.h"
#include "iteration/FormatTexts.h"
#include "iteration/RootAccuracy.h"
#include "numbers/MpfrText.h"
#include "numbers/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

std::string ShortestText(Extended value, std::string_view separator) {
    char digits[64];
    const std::to_chars_result written = ToChars(std::begin(digits), std::end(digits), value);
    if (written.ec != std::errc())
        return {};
    return WithSeparator(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)),
                         separator);
}

namespace {

int DigitCount(int n) {
    int count = 1;
    for (; n >= 10; n /= 10)
        ++count;
    return count;
}

// The length of the shorter of a value's two forms, fixed ("1234.5", "0.00012") and scientific
// ("1.2345e+03"), as the shortest text picks it, for `digits` significant digits, decimal
// exponent `exponent` and a minus sign or none. Neither form gets shorter with more digits.
int FormLength(int digits, int exponent, bool minus) {
    const int sign = minus ? 1 : 0;
    const int scientific =
        sign + digits + (digits > 1 ? 1 : 0) + 2 + std::max(2, DigitCount(std::abs(exponent)));
    const int fixed = exponent >= 0
                          ? sign + std::max(digits, exponent + 1) + (digits > exponent + 1 ? 1 : 0)
                          : sign + 2 + (-exponent - 1) + digits;
    return std::min(scientific, fixed);
}

int WrittenLength(Extended value) {
    char digits[64];
    const std::to_chars_result written = ToChars(std::begin(digits), std::end(digits), value);
    return written.ec == std::errc() ? static_cast<int>(written.ptr - digits) : 0;
}

// The longest any text of the value can be: `digits` significant digits always read back to an
// Extended, and its decimal exponent lies near that of its binary one (rounding to fewer digits
// can carry into the next power of ten, hence the extra one).
int LengthBound(Extended value, int digits) {
    if (value == 0 || !IsFinite(value))
        return WrittenLength(value);
    const int binary = ILogb(value);
    const bool minus = SignBit(value);
    int bound = 0;
    for (int e = DecimalExponentOfPowerOfTwo(binary) - 2;
         e <= DecimalExponentOfPowerOfTwo(binary + 1) + 2; ++e)
        bound = std::max(bound, FormLength(digits, e, minus));
    return bound;
}

} // namespace

// The values are written in the order of their bounds, largest first, until the longest written
// is at least the next bound.
int LongestShortestText(const std::vector<Extended> &values) {
    const int digits = RoundTripDigits(std::numeric_limits<Extended>::digits);
    std::vector<int> bounds(values.size());
    int largest = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        bounds[i] = LengthBound(values[i], digits);
        largest = std::max(largest, bounds[i]);
    }
    int longest = -1;
    int longestLength = -1;
    for (int bound = largest; bound > longestLength; --bound)
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (bounds[i] != bound)
                continue;
            const int length = WrittenLength(values[i]);
            if (length > longestLength || (length == longestLength && int(i) < longest)) {
                longest = static_cast<int>(i);
                longestLength = length;
            }
            if (longestLength >= bound)
                break;
        }
    return longest;
}

// The count of every format, of the x87's values.
std::string CorrectDigitsText(Extended p, std::optional<Extended> root) {
    if (!root || !(*root > 0))
        return {};
    const TFormatNumbers<Extended> x87;
    return DigitsText(CorrectDigits(x87.Exact(p).Get(), x87.Exact(*root).Get()));
}
