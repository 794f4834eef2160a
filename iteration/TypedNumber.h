// X as the user typed it: read once by the window's grammar, kept exactly as a decimal number,
// and written out for the conversion into each format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TTypedNumber {
public:
    // `text` read as the main window reads X, with `separator`; nothing for a text that is not a
    // number.
    static std::optional<TTypedNumber> Read(std::string_view text, std::string_view separator);

    // The number in the C library's form ("-12.5e3"), for a correctly rounded conversion.
    const std::string &Normalised() const { return normalised_; }

    bool Negative() const { return negative_; }
    bool IsZero() const { return digits_ == "0"; }
    // |X| = Digits() × 10^Exponent(): Digits() a whole number without leading zeros, "0" for 0.
    const std::string &Digits() const { return digits_; }
    long Exponent() const { return exponent_; }

private:
    std::string normalised_;
    bool negative_ = false;
    std::string digits_;
    long exponent_ = 0;
};
