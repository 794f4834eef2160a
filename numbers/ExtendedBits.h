// An Extended's x87 encoding and back, for code that computes on the bits themselves.
#pragma once

#include "Extended.h"
#include "X87Bits.h"

#include <cstring>

inline TX87Bits BitsOf(Extended x) {
#ifdef EXTENDED_SOFT
    return {x.SignExponent(), x.Significand()};
#else
    // The x87 layout in memory: the significand, then the sign and exponent.
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &x, sizeof(Extended));
    TX87Bits bits;
    std::memcpy(&bits.significand, bytes, sizeof bits.significand);
    std::memcpy(&bits.signExponent, bytes + sizeof bits.significand, sizeof bits.signExponent);
    return bits;
#endif
}

inline Extended FromBits(TX87Bits bits) {
#ifdef EXTENDED_SOFT
    return SoftExtended::FromBits(bits.signExponent, bits.significand);
#else
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &bits.significand, sizeof bits.significand);
    std::memcpy(bytes + sizeof bits.significand, &bits.signExponent, sizeof bits.signExponent);
    Extended x;
    std::memcpy(&x, bytes, sizeof(Extended));
    return x;
#endif
}
