// Binary floating-point formats computed in software, bit for bit as the hardware computes them
// with round to nearest, ties to even, and gradual underflow: the x87's 80-bit extended real (the
// Extended of every machine whose long double is another format) and the formats the program sets
// beside it, binary32, binary64 and binary128. A value is kept as its format's encoding with the
// leading bit of the significand written out, as the x87 keeps it; each operation hands it to MPFR
// at the format's precision and exponent range.
#pragma once

#include <algorithm>
#include <bit>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <limits>
#include <string>
#include <type_traits>

// The formats: significant bits (the leading one counted), exponent bits, the integer type that
// holds the significand, and the decimal figures of std::numeric_limits.
struct X87Format {
    static constexpr int kPrecision = 64;
    static constexpr int kExponentBits = 15;
    using Significand = std::uint64_t;
    static constexpr int kDigits10 = 18;
    static constexpr int kMaxDigits10 = 21;
    static constexpr int kMinExponent10 = -4931;
    static constexpr int kMaxExponent10 = 4932;
};

struct Binary32Format {
    static constexpr int kPrecision = 24;
    static constexpr int kExponentBits = 8;
    using Significand = std::uint32_t;
    static constexpr int kDigits10 = 6;
    static constexpr int kMaxDigits10 = 9;
    static constexpr int kMinExponent10 = -37;
    static constexpr int kMaxExponent10 = 38;
};

struct Binary64Format {
    static constexpr int kPrecision = 53;
    static constexpr int kExponentBits = 11;
    using Significand = std::uint64_t;
    static constexpr int kDigits10 = 15;
    static constexpr int kMaxDigits10 = 17;
    static constexpr int kMinExponent10 = -307;
    static constexpr int kMaxExponent10 = 308;
};

struct Binary128Format {
    static constexpr int kPrecision = 113;
    static constexpr int kExponentBits = 15;
    using Significand = unsigned __int128;
    static constexpr int kDigits10 = 33;
    static constexpr int kMaxDigits10 = 36;
    static constexpr int kMinExponent10 = -4931;
    static constexpr int kMaxExponent10 = 4932;
};

template <typename Format> class SoftFloat {
public:
    using Word = typename Format::Significand;

    static constexpr int kPrecision = Format::kPrecision;
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kExponentMask = (1u << Format::kExponentBits) - 1;
    static constexpr int kBias = kExponentMask / 2;
    static constexpr Word kIntegerBit = Word{1} << (kPrecision - 1);
    static constexpr Word kQuietBit = kIntegerBit >> 1;

    constexpr SoftFloat() = default;

    // Every integer of up to 64 bits is exact where the significand has 64 bits or more; in the
    // narrower formats it is rounded to nearest (ties to even).
    template <std::integral Integer> constexpr SoftFloat(Integer n) {
        if (n == 0)
            return;
        std::uint64_t magnitude = static_cast<std::uint64_t>(n);
        bool negative = false;
        if constexpr (std::is_signed_v<Integer>) {
            if (n < 0) {
                magnitude = 0 - magnitude;
                negative = true;
            }
        }
        if constexpr (kPrecision >= 64) {
            const int shift = std::countl_zero(magnitude);
            significand_ = static_cast<Word>(Word{magnitude} << (shift + kPrecision - 64));
            signExponent_ =
                static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - shift));
        } else {
            // A long double holds every 64-bit integer exactly on every machine we build for.
            const long double exact = static_cast<long double>(magnitude);
            *this = FromLongDouble(negative ? -exact : exact);
        }
    }

    // Exact where long double is this format, or holds it; else rounded to nearest (ties to even).
    constexpr SoftFloat(long double value) {
        if (std::is_constant_evaluated() || !kLongDoubleIsThis)
            *this = FromLongDouble(value);
        else
            std::memcpy(this, &value, kLongDoubleBytes);
    }
    constexpr SoftFloat(double value) : SoftFloat(static_cast<long double>(value)) {}

    // The encoding: the sign and the biased exponent, the significand with its leading bit
    // written out (clear in a subnormal). Only the encodings the hardware itself produces are
    // expected here.
    static constexpr SoftFloat FromBits(std::uint16_t signExponent, Word significand) {
        SoftFloat value;
        value.signExponent_ = signExponent;
        value.significand_ = significand;
        return value;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr Word Significand() const { return significand_; }

    // Exact where long double holds the format, else rounded to nearest (ties to even).
    explicit operator long double() const;
    // Rounded to nearest, ties to even.
    explicit operator double() const;
    // Truncated towards zero; a NaN or a value outside the integer's range gives its lowest.
    template <std::integral Integer> explicit operator Integer() const {
        if constexpr (std::is_signed_v<Integer>) {
            return static_cast<Integer>(TruncatedSigned(std::numeric_limits<Integer>::min(),
                                                        std::numeric_limits<Integer>::max()));
        } else {
            return static_cast<Integer>(TruncatedUnsigned(std::numeric_limits<Integer>::max()));
        }
    }

    friend SoftFloat operator+(SoftFloat a, SoftFloat b) { return Sum(a, b); }
    friend SoftFloat operator-(SoftFloat a, SoftFloat b) { return Difference(a, b); }
    friend SoftFloat operator*(SoftFloat a, SoftFloat b) { return Product(a, b); }
    friend SoftFloat operator/(SoftFloat a, SoftFloat b) { return Quotient(a, b); }
    friend constexpr SoftFloat operator-(SoftFloat a) {
        a.signExponent_ ^= kSignBit;
        return a;
    }
    friend constexpr SoftFloat operator+(SoftFloat a) { return a; }
    SoftFloat &operator+=(SoftFloat b) { return *this = *this + b; }
    SoftFloat &operator-=(SoftFloat b) { return *this = *this - b; }
    SoftFloat &operator*=(SoftFloat b) { return *this = *this * b; }
    SoftFloat &operator/=(SoftFloat b) { return *this = *this / b; }

    // As the hardware compares: -0 equals +0, a NaN is unordered with everything, itself included.
    friend constexpr bool operator==(SoftFloat a, SoftFloat b) {
        if (a.IsNan() || b.IsNan())
            return false;
        return (a.IsZero() && b.IsZero()) ||
               (a.signExponent_ == b.signExponent_ && a.significand_ == b.significand_);
    }
    friend constexpr bool operator<(SoftFloat a, SoftFloat b) {
        if (a.IsNan() || b.IsNan() || (a.IsZero() && b.IsZero()))
            return false;
        const bool aNegative = a.Negative();
        if (aNegative != b.Negative())
            return aNegative;
        return aNegative ? b.Magnitude() < a.Magnitude() : a.Magnitude() < b.Magnitude();
    }
    friend constexpr bool operator>(SoftFloat a, SoftFloat b) { return b < a; }
    friend constexpr bool operator<=(SoftFloat a, SoftFloat b) { return a < b || a == b; }
    friend constexpr bool operator>=(SoftFloat a, SoftFloat b) { return b <= a; }

    constexpr bool IsNan() const {
        return (signExponent_ & kExponentMask) == kExponentMask && Fraction() != 0;
    }
    constexpr bool IsInfinite() const {
        return (signExponent_ & kExponentMask) == kExponentMask && Fraction() == 0;
    }
    constexpr bool IsZero() const {
        return (signExponent_ & kExponentMask) == 0 && significand_ == 0;
    }
    constexpr bool Negative() const { return (signExponent_ & kSignBit) != 0; }

private:
    static constexpr bool kLongDoubleIsThis =
        std::numeric_limits<long double>::digits == kPrecision &&
        std::numeric_limits<long double>::max_exponent == kBias + 1 && kPrecision == 64;
    static constexpr std::size_t kLongDoubleBytes = 10;

    constexpr Word Fraction() const { return significand_ & (kIntegerBit - 1); }

    // Exponent field and significand as one number that grows with the magnitude.
    constexpr unsigned __int128 Magnitude() const {
        return (static_cast<unsigned __int128>(signExponent_ & kExponentMask) << kPrecision) |
               significand_;
    }

    static constexpr SoftFloat FromLongDouble(long double value);
    static SoftFloat Sum(SoftFloat a, SoftFloat b);
    static SoftFloat Difference(SoftFloat a, SoftFloat b);
    static SoftFloat Product(SoftFloat a, SoftFloat b);
    static SoftFloat Quotient(SoftFloat a, SoftFloat b);
    std::int64_t TruncatedSigned(std::int64_t lowest, std::int64_t highest) const;
    std::uint64_t TruncatedUnsigned(std::uint64_t highest) const;

    Word significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

namespace soft_float_detail {

// signbit, ilogb and scalbn where clang cannot evaluate its builtins in a constant expression:
// by exact comparisons, halvings and doublings alone, which give the builtins' results.
constexpr bool SignBit(long double value) {
    if (!std::is_constant_evaluated())
        return __builtin_signbit(value);
    return value < 0 || (value == 0 && __builtin_copysignl(1.0L, value) < 0);
}
// Of a finite, positive value.
constexpr int BinaryExponent(long double magnitude) {
    if (!std::is_constant_evaluated())
        return __builtin_ilogbl(magnitude);
    int exponent = 0;
    for (; magnitude >= 2; magnitude /= 2)
        ++exponent;
    for (; magnitude < 1; magnitude *= 2)
        --exponent;
    return exponent;
}
// For a result within the normal range.
constexpr long double TimesPowerOfTwo(long double value, int exponent) {
    if (!std::is_constant_evaluated())
        return __builtin_scalbnl(value, exponent);
    for (; exponent > 0; --exponent)
        value *= 2;
    for (; exponent < 0; ++exponent)
        value /= 2;
    return value;
}

} // namespace soft_float_detail

// The same decomposition the compiler's own constant folding does, so that constants need no
// run-time start-up: scaled so that the quantum of the result's last place is 1, then rounded.
template <typename Format>
constexpr SoftFloat<Format> SoftFloat<Format>::FromLongDouble(long double value) {
    const std::uint16_t sign = soft_float_detail::SignBit(value) ? kSignBit : 0;
    if (__builtin_isnan(value))
        return FromBits(kExponentMask, kIntegerBit | kQuietBit);
    if (__builtin_isinf(value))
        return FromBits(sign | kExponentMask, kIntegerBit);
    if (value == 0)
        return FromBits(sign, 0);
    constexpr int kLowestExponent = 1 - kBias; // of the normal numbers
    const long double magnitude = __builtin_fabsl(value);
    const int exponent = std::max(soft_float_detail::BinaryExponent(magnitude), kLowestExponent);
    const long double scaled =
        soft_float_detail::TimesPowerOfTwo(magnitude, kPrecision - 1 - exponent);
    unsigned __int128 significand = static_cast<unsigned __int128>(scaled);
    const long double rest = scaled - static_cast<long double>(significand);
    if (rest > 0.5L || (rest == 0.5L && (significand & 1) != 0))
        ++significand;
    int biased = exponent + kBias;
    if ((significand >> kPrecision) != 0) { // carried past the leading bit
        significand >>= 1;
        ++biased;
    }
    if (significand < kIntegerBit) // subnormal
        biased = 0;
    if (biased >= kExponentMask)
        return FromBits(sign | kExponentMask, kIntegerBit);
    return FromBits(static_cast<std::uint16_t>(sign | biased), static_cast<Word>(significand));
}

// The faults that operations have raised since they were last cleared, per thread: the soft
// counterpart of the hardware's status flags, shared by every format.
enum SoftFault : unsigned {
    kSoftInvalid = 1,
    kSoftZeroDivide = 2,
    kSoftOverflow = 4,
};
unsigned SoftFaults();
void ClearSoftFaults();

// The functions of <cmath> that the program uses, under the names Extended.h gives them.
template <typename Format> constexpr SoftFloat<Format> Abs(SoftFloat<Format> x) {
    return SoftFloat<Format>::FromBits(x.SignExponent() & SoftFloat<Format>::kExponentMask,
                                       x.Significand());
}
template <typename Format> constexpr bool IsNan(SoftFloat<Format> x) {
    return x.IsNan();
}
template <typename Format> constexpr bool IsInfinite(SoftFloat<Format> x) {
    return x.IsInfinite();
}
template <typename Format> constexpr bool IsFinite(SoftFloat<Format> x) {
    return (x.SignExponent() & SoftFloat<Format>::kExponentMask) !=
           SoftFloat<Format>::kExponentMask;
}
template <typename Format> constexpr bool SignBit(SoftFloat<Format> x) {
    return x.Negative();
}
template <typename Format> SoftFloat<Format> SquareRoot(SoftFloat<Format> x);
template <typename Format> SoftFloat<Format> Log10(SoftFloat<Format> x);
template <typename Format> SoftFloat<Format> Floor(SoftFloat<Format> x);
template <typename Format> SoftFloat<Format> Ceil(SoftFloat<Format> x);
template <typename Format> SoftFloat<Format> RoundToEven(SoftFloat<Format> x);
template <typename Format> int ILogb(SoftFloat<Format> x);
template <typename Format>
SoftFloat<Format> NextAfter(SoftFloat<Format> from, SoftFloat<Format> to);

// Text in the C library's form, with a full stop. Reads a whole decimal number (optional sign,
// digits, optional fraction and exponent) to the nearest value, as strtold does on x86-64; false
// for any other text and for a number beyond the range, where strtold reports an overflow.
template <typename Format> bool ReadDecimal(const std::string &text, SoftFloat<Format> &value);
// As std::to_chars writes a long double on x86-64: the shortest text that reads back to the
// value, and the text with a given format and precision.
template <typename Format>
std::to_chars_result ToChars(char *first, char *last, SoftFloat<Format> value);
template <typename Format>
std::to_chars_result ToChars(char *first, char *last, SoftFloat<Format> value,
                             std::chars_format format, int precision);

// The shortest text, for test messages and the like.
template <typename Format> std::ostream &operator<<(std::ostream &stream, SoftFloat<Format> value);

template <typename Format> class std::numeric_limits<SoftFloat<Format>> {
    using T = SoftFloat<Format>;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr std::float_denorm_style has_denorm = std::denorm_present;
    static constexpr bool has_denorm_loss = false;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = Format::kPrecision;
    static constexpr int digits10 = Format::kDigits10;
    static constexpr int max_digits10 = Format::kMaxDigits10;
    static constexpr int radix = 2;
    static constexpr int min_exponent = 2 - T::kBias;
    static constexpr int min_exponent10 = Format::kMinExponent10;
    static constexpr int max_exponent = T::kBias + 1;
    static constexpr int max_exponent10 = Format::kMaxExponent10;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    static constexpr T min() noexcept { return T::FromBits(0x0001, T::kIntegerBit); }
    static constexpr T max() noexcept {
        return T::FromBits(T::kExponentMask - 1, T::kIntegerBit | (T::kIntegerBit - 1));
    }
    static constexpr T lowest() noexcept { return -max(); }
    static constexpr T epsilon() noexcept {
        return T::FromBits(T::kBias - (digits - 1), T::kIntegerBit);
    }
    static constexpr T round_error() noexcept { return T::FromBits(T::kBias - 1, T::kIntegerBit); }
    static constexpr T infinity() noexcept { return T::FromBits(T::kExponentMask, T::kIntegerBit); }
    static constexpr T quiet_NaN() noexcept {
        return T::FromBits(T::kExponentMask, T::kIntegerBit | T::kQuietBit);
    }
    static constexpr T signaling_NaN() noexcept {
        return T::FromBits(T::kExponentMask, T::kIntegerBit | (T::kQuietBit >> 1));
    }
    static constexpr T denorm_min() noexcept { return T::FromBits(0, 1); }
};

using SoftBinary32 = SoftFloat<Binary32Format>;
using SoftBinary64 = SoftFloat<Binary64Format>;
using SoftBinary128 = SoftFloat<Binary128Format>;
