#include "StepTexts.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

std::string ShortestText(Extended value, std::string_view separator) {
    char digits[64];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    if (written.ec != std::errc())
        return {};
    return WithSeparator(std::string_view(digits, written.ptr), separator);
}

namespace {

// 10^n, exact in Extended up to 10^27; a side other than the root is never right to more than
// about 20 digits.
Extended PowerOfTen(int n) {
    Extended power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

} // namespace

// The difference of the logarithms gives the count without leaving the range, however large or
// small the root; it can land a hair on the wrong side of a whole number, so the count is then
// settled by comparing |p - root| · 10^n with the root itself.
int CorrectDigits(Extended p, Extended root) {
    const Extended error = std::fabs(p - root);
    if (!(error < root))
        return 0;
    const Extended estimate = std::floor(std::log10(root) - std::log10(error));
    int digits = static_cast<int>(std::clamp<Extended>(estimate, 0, 24));
    while (digits > 0 && error * PowerOfTen(digits) > root)
        --digits;
    while (digits < 24 && !(error * PowerOfTen(digits + 1) > root))
        ++digits;
    return digits;
}

std::string CorrectDigitsText(Extended p, std::optional<Extended> root) {
    if (!root || !(*root > 0))
        return {};
    if (p == *root)
        return "все";
    return std::to_string(CorrectDigits(p, *root));
}
