// An x87 extended value as its bits: the sign with the 15-bit biased exponent, and the 64-bit
// significand with its explicit integer bit. Code that computes on the encoding itself (exact
// comparisons, the decimal logarithm) works on these, the same for both Extended types.
#pragma once

#include <cstdint>

struct TX87Bits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;

    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kExponentMask = 0x7FFF;
    static constexpr int kBias = 16383;
};

// A finite value other than zero as significand × 2^exponent, the significand's top bit set
// (subnormals shifted up): |x| = significand × 2^(exponent − 63).
struct TNormalized {
    std::uint64_t significand = 0;
    int exponent = 0;
};

constexpr TNormalized Normalized(TX87Bits x) {
    const int biased = x.signExponent & TX87Bits::kExponentMask;
    if (biased != 0)
        return {x.significand, biased - TX87Bits::kBias};
    int shift = 0;
    std::uint64_t significand = x.significand;
    while ((significand & 0x8000'0000'0000'0000ULL) == 0) {
        significand <<= 1;
        ++shift;
    }
    return {significand, 1 - TX87Bits::kBias - shift};
}
