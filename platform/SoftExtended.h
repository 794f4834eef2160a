// The 80-bit extended real computed in software, bit for bit as the x87 unit computes it with a
// 64-bit significand and round to nearest, ties to even: the Extended of every machine whose
// long double is another format. The value is kept as the x87 encoding; each operation hands it
// to MPFR at 64-bit precision with the x87 exponent range and gradual underflow.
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

class SoftExtended {
public:
    constexpr SoftExtended() = default;

    // Every integer of up to 64 bits is exact.
    template <std::integral Integer> constexpr SoftExtended(Integer n) {
        if (n == 0)
            return;
        std::uint64_t magnitude = static_cast<std::uint64_t>(n);
        if constexpr (std::is_signed_v<Integer>) {
            if (n < 0) {
                magnitude = 0 - magnitude;
                signExponent_ = kSignBit;
            }
        }
        const int shift = std::countl_zero(magnitude);
        significand_ = magnitude << shift;
        signExponent_ |= static_cast<std::uint16_t>(kBias + 63 - shift);
    }

    // Exact where long double is the x87 format, else rounded to nearest (ties to even).
    constexpr SoftExtended(long double value) {
        if (std::is_constant_evaluated() || !kLongDoubleIsX87)
            *this = FromLongDouble(value);
        else
            std::memcpy(this, &value, kBytes);
    }
    constexpr SoftExtended(double value) : SoftExtended(static_cast<long double>(value)) {}

    // The x87 encoding: the sign and the 15-bit biased exponent, the significand with its
    // explicit integer bit. Only the encodings the unit itself produces are expected here.
    static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended value;
        value.signExponent_ = signExponent;
        value.significand_ = significand;
        return value;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // Exact: the x87 format fits in every long double of at least its width.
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

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a) {
        a.signExponent_ ^= kSignBit;
        return a;
    }
    friend constexpr SoftExtended operator+(SoftExtended a) { return a; }
    SoftExtended &operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended &operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended &operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended &operator/=(SoftExtended b) { return *this = *this / b; }

    // As the unit compares: -0 equals +0, a NaN is unordered with everything, itself included.
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        if (a.IsNan() || b.IsNan())
            return false;
        return (a.IsZero() && b.IsZero()) ||
               (a.signExponent_ == b.signExponent_ && a.significand_ == b.significand_);
    }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) {
        if (a.IsNan() || b.IsNan() || (a.IsZero() && b.IsZero()))
            return false;
        const bool aNegative = a.Negative();
        if (aNegative != b.Negative())
            return aNegative;
        return aNegative ? b.Magnitude() < a.Magnitude() : a.Magnitude() < b.Magnitude();
    }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

    constexpr bool IsNan() const {
        return (signExponent_ & kExponentMask) == kExponentMask && (significand_ << 1) != 0;
    }
    constexpr bool IsInfinite() const {
        return (signExponent_ & kExponentMask) == kExponentMask && (significand_ << 1) == 0;
    }
    constexpr bool IsZero() const {
        return (signExponent_ & kExponentMask) == 0 && significand_ == 0;
    }
    constexpr bool Negative() const { return (signExponent_ & kSignBit) != 0; }

    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kExponentMask = 0x7FFF;
    static constexpr int kBias = 16383;

private:
    static constexpr bool kLongDoubleIsX87 =
        std::numeric_limits<long double>::digits == 64 &&
        std::numeric_limits<long double>::max_exponent == 16384;
    static constexpr std::size_t kBytes = 10;

    // Exponent field and significand as one number that grows with the magnitude.
    constexpr unsigned __int128 Magnitude() const {
        return (static_cast<unsigned __int128>(signExponent_ & kExponentMask) << 64) | significand_;
    }

    static constexpr SoftExtended FromLongDouble(long double value);
    std::int64_t TruncatedSigned(std::int64_t lowest, std::int64_t highest) const;
    std::uint64_t TruncatedUnsigned(std::uint64_t highest) const;

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

static_assert(std::is_trivially_copyable_v<SoftExtended>);

// The same decomposition the compiler's own constant folding does, so that constants need no
// run-time start-up: scaled so that the quantum of the result's last place is 1, then rounded.
constexpr SoftExtended SoftExtended::FromLongDouble(long double value) {
    const std::uint16_t sign = __builtin_signbit(value) ? kSignBit : 0;
    if (__builtin_isnan(value))
        return FromBits(kExponentMask, 0xC000'0000'0000'0000ULL);
    if (__builtin_isinf(value))
        return FromBits(sign | kExponentMask, 0x8000'0000'0000'0000ULL);
    if (value == 0)
        return FromBits(sign, 0);
    constexpr int kLowestExponent = 1 - kBias; // of the normal numbers
    const long double magnitude = __builtin_fabsl(value);
    const int exponent = std::max(__builtin_ilogbl(magnitude), kLowestExponent);
    const long double scaled = __builtin_scalbnl(magnitude, 63 - exponent);
    std::uint64_t significand = static_cast<std::uint64_t>(scaled);
    const long double rest = scaled - static_cast<long double>(significand);
    if (rest > 0.5L || (rest == 0.5L && (significand & 1) != 0))
        ++significand;
    int biased = exponent + kBias;
    if (significand == 0) { // carried past the top bit
        significand = 0x8000'0000'0000'0000ULL;
        ++biased;
    }
    if (significand < 0x8000'0000'0000'0000ULL) // subnormal
        biased = 0;
    if (biased >= kExponentMask)
        return FromBits(sign | kExponentMask, 0x8000'0000'0000'0000ULL);
    return FromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

// The faults that operations have raised since they were last cleared, per thread: the soft
// counterpart of the unit's status flags.
enum SoftFault : unsigned {
    kSoftInvalid = 1,
    kSoftZeroDivide = 2,
    kSoftOverflow = 4,
};
unsigned SoftFaults();
void ClearSoftFaults();

// The functions of <cmath> that the program uses, under the names Extended.h gives them.
constexpr SoftExtended Abs(SoftExtended x) {
    return SoftExtended::FromBits(x.SignExponent() & SoftExtended::kExponentMask, x.Significand());
}
constexpr bool IsNan(SoftExtended x) {
    return x.IsNan();
}
constexpr bool IsInfinite(SoftExtended x) {
    return x.IsInfinite();
}
constexpr bool IsFinite(SoftExtended x) {
    return (x.SignExponent() & SoftExtended::kExponentMask) != SoftExtended::kExponentMask;
}
constexpr bool SignBit(SoftExtended x) {
    return x.Negative();
}
SoftExtended SquareRoot(SoftExtended x);
SoftExtended Log10(SoftExtended x);
SoftExtended Floor(SoftExtended x);
SoftExtended Ceil(SoftExtended x);
SoftExtended RoundToEven(SoftExtended x);
SoftExtended Ldexp(SoftExtended x, int exponent);
SoftExtended Frexp(SoftExtended x, int *exponent);
int ILogb(SoftExtended x);
SoftExtended NextAfter(SoftExtended from, SoftExtended to);

// Text in the C library's form, with a full stop. Reads a whole decimal number (optional sign,
// digits, optional fraction and exponent) to the nearest value, as strtold does on x86-64; false
// for any other text and for a number beyond the range, where strtold reports an overflow.
bool ReadDecimal(const std::string &text, SoftExtended &value);
// As std::to_chars writes a long double on x86-64: the shortest text that reads back to the
// value, and the text with a given format and precision.
std::to_chars_result ToChars(char *first, char *last, SoftExtended value);
std::to_chars_result ToChars(char *first, char *last, SoftExtended value, std::chars_format format,
                             int precision);

// The shortest text, for test messages and the like.
std::ostream &operator<<(std::ostream &stream, SoftExtended value);

template <> class std::numeric_limits<SoftExtended> {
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
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    static constexpr SoftExtended min() noexcept {
        return SoftExtended::FromBits(0x0001, 0x8000'0000'0000'0000ULL);
    }
    static constexpr SoftExtended max() noexcept {
        return SoftExtended::FromBits(0x7FFE, 0xFFFF'FFFF'FFFF'FFFFULL);
    }
    static constexpr SoftExtended lowest() noexcept { return -max(); }
    static constexpr SoftExtended epsilon() noexcept {
        return SoftExtended::FromBits(SoftExtended::kBias - 63, 0x8000'0000'0000'0000ULL);
    }
    static constexpr SoftExtended round_error() noexcept {
        return SoftExtended::FromBits(SoftExtended::kBias - 1, 0x8000'0000'0000'0000ULL);
    }
    static constexpr SoftExtended infinity() noexcept {
        return SoftExtended::FromBits(0x7FFF, 0x8000'0000'0000'0000ULL);
    }
    static constexpr SoftExtended quiet_NaN() noexcept {
        return SoftExtended::FromBits(0x7FFF, 0xC000'0000'0000'0000ULL);
    }
    static constexpr SoftExtended signaling_NaN() noexcept {
        return SoftExtended::FromBits(0x7FFF, 0xA000'0000'0000'0000ULL);
    }
    static constexpr SoftExtended denorm_min() noexcept { return SoftExtended::FromBits(0, 1); }
};
