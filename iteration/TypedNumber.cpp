/*
 * Splits a normalised number text into a sign, whole-number digits and a power of ten, so that
 * later arithmetic on X can be exact.
 */
#include "TypedNumber.h"

#include "numbers/NumberText.h"

#include <charconv>

// The normalised text is "[-]I.FeE": I and F digits, E an optional minus and digits.
std::optional<TTypedNumber> TTypedNumber::Read(std::string_view text, std::string_view separator) {
    const std::optional<std::string> normalised = NormalisedNumberText(text, separator);
    if (!normalised)
        return std::nullopt;
    TTypedNumber number;
    number.normalised_ = *normalised;
    std::string_view rest = number.normalised_;
    number.negative_ = rest.starts_with('-');
    if (number.negative_)
        rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    const std::size_t e = rest.find('e');
    const std::string_view fraction = rest.substr(point + 1, e - point - 1);
    number.digits_ = std::string(rest.substr(0, point)) + std::string(fraction);
    // Drops leading zeros but keeps at least one digit: for "000" the search finds nothing, and
    // the minimum, 2, leaves "0".
    number.digits_.erase(
        0, std::min(number.digits_.find_first_not_of('0'), number.digits_.size() - 1));
    long exponent = 0;
    std::from_chars(rest.data() + e + 1, rest.data() + rest.size(), exponent);
    // Taking the point out multiplies by ten for each fraction digit: "1.25e3" becomes 125 with
    // exponent 3 − 2 = 1.
    number.exponent_ = exponent - static_cast<long>(fraction.size());
    if (number.digits_ == "0")
        number.exponent_ = 0;
    return number;
}
