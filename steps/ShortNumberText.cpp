#include "ShortNumberText.h"

#include <charconv>
#include <cstdlib>

namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int SignificantDigits(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? 0 : static_cast<int>(digits.size() - first);
}

// "e+15", "e-05": a sign always and at least two digits, as printf writes an exponent.
std::string ExponentText(long long exponent) {
    std::string digits = std::to_string(std::llabs(exponent));
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return std::string(exponent < 0 ? "e-" : "e+") + digits;
}

} // namespace

std::string ShortNumberText(std::string_view number, std::string_view separator, int most,
                            int kept) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view exponentPart = e == std::string_view::npos ? "" : number.substr(e);
    std::string_view mantissa = number.substr(0, e);
    const std::string_view sign = mantissa.starts_with('-') ? "-" : "";
    mantissa.remove_prefix(sign.size());
    const std::size_t point = separator.empty() ? std::string_view::npos : mantissa.find(separator);
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? "" : mantissa.substr(point + separator.size());
    // Anything but digits around the separator is not a number to cut.
    for (const std::string_view part : {whole, fraction})
        for (const char c : part)
            if (!IsDigit(c))
                return std::string(number);
    const int wholeDigits = SignificantDigits(whole);
    if (wholeDigits +
            (wholeDigits > 0 ? static_cast<int>(fraction.size()) : SignificantDigits(fraction)) <=
        most)
        return std::string(number);

    if (wholeDigits < kept) {
        // The cut falls after the separator: the text up to the last digit kept.
        const int fromFraction = kept - wholeDigits;
        const std::size_t leadingZeros = wholeDigits > 0 ? 0 : fraction.find_first_not_of('0');
        return std::string(sign) + std::string(whole) + std::string(separator) +
               std::string(
                   fraction.substr(0, leadingZeros + static_cast<std::size_t>(fromFraction))) +
               std::string(kEllipsis) + std::string(exponentPart);
    }
    // As many digits before the separator as are kept, or more: one digit before it, the
    // exponent raised by the digits moved after it.
    const std::string_view digits =
        whole.substr(whole.size() - static_cast<std::size_t>(wholeDigits));
    long long exponent = 0;
    if (!exponentPart.empty()) {
        std::string_view value = exponentPart.substr(1);
        if (value.starts_with('+'))
            value.remove_prefix(1);
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), exponent);
        if (error != std::errc() || end != value.data() + value.size())
            return std::string(number);
    }
    exponent += wholeDigits - 1;
    std::string shown = std::string(sign) + digits.front();
    if (kept > 1)
        shown += std::string(separator) +
                 std::string(digits.substr(1, static_cast<std::size_t>(kept - 1)));
    return shown + std::string(kEllipsis) + ExponentText(exponent);
}
