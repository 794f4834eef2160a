// Schoolbook arithmetic on base 2^32 limbs.
#include "tests/support/BigNatural.h"

#include <bit>

// Zero pushes no limb at all, which is the form the rest of the class takes for zero. 2^32 + 5
// becomes the limbs 5, 1.
BigNatural::BigNatural(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

// Each pass shifts the result left by the digits taken and adds their value: "1234567890" gives
// 123456789 first, then 123456789 × 10 + 0.
BigNatural BigNatural::FromDecimalDigits(std::string_view digits) {
    BigNatural result;
    // Nine digits at a time: 10^9 still fits a limb.
    while (!digits.empty()) {
        const std::size_t take = digits.size() < 9 ? digits.size() : 9;
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t i = 0; i < take; ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        result.MultiplyBy(scale);
        result.Add(chunk);
        digits.remove_prefix(take);
    }
    return result;
}

std::int64_t BigNatural::BitLength() const {
    if (limbs_.empty())
        return 0;
    // The top limb is never zero, so its width counts: 2^32 has limbs 0, 1 and gives 32 + 1 = 33.
    return static_cast<std::int64_t>(limbs_.size() - 1) * 32 + std::bit_width(limbs_.back());
}

void BigNatural::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : limbs_) {
        // At most (2^32 - 1)^2 + 2^32 - 1, which stays below 2^64, so the new carry fits a limb.
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 leaves only zero limbs, which must go for the number to count as zero.
    Trim();
}

void BigNatural::MultiplyByPowerOfTen(std::int64_t exponent) {
    for (; exponent >= 9; exponent -= 9)
        MultiplyBy(1'000'000'000);
    for (; exponent > 0; --exponent)
        MultiplyBy(10);
}

void BigNatural::ShiftLeft(std::int64_t bits) {
    if (limbs_.empty() || bits <= 0)
        return;
    const auto wholeLimbs = static_cast<std::size_t>(bits / 32);
    const int rest = static_cast<int>(bits % 32);
    // Shifting a limb by 32 - 0 bits would be undefined, so whole-limb shifts skip this loop.
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t &limb : limbs_) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
}

int Compare(const BigNatural &a, const BigNatural &b) {
    // More limbs means a larger number only because leading zero limbs are never kept.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

void BigNatural::Add(std::uint32_t term) {
    std::uint64_t carry = term;
    // The loop ends with the carry; adding 0 leaves an empty number empty.
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == limbs_.size())
            limbs_.push_back(0);
        const std::uint64_t sum = static_cast<std::uint64_t>(limbs_[i]) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
}

void BigNatural::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}
