// Natural numbers of any size, for the tests' exact comparisons of decimal and binary numbers.
// Only what those comparisons need: build, multiply by a small factor, shift, compare.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);

    // `digits` holds only the characters 0 to 9; an empty run is zero.
    static BigNatural FromDecimalDigits(std::string_view digits);

    bool IsZero() const { return limbs_.empty(); }
    // The number of binary digits: 0 for zero.
    std::int64_t BitLength() const;

    void Add(std::uint32_t term);
    void MultiplyBy(std::uint32_t factor);
    void MultiplyByPowerOfTen(std::int64_t exponent);
    void ShiftLeft(std::int64_t bits);

    // -1, 0 or 1.
    friend int Compare(const BigNatural &a, const BigNatural &b);

private:
    void Trim();

    // Base 2^32, least significant limb first, no leading zero limbs.
    std::vector<std::uint32_t> limbs_;
};
