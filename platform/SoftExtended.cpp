#include "SoftExtended.h"

#include "CLocale.h"
#include "DecimalLogarithm.h"

#include <algorithm>
#include <cmath>
#include <locale.h>
#include <mpfr.h>
#include <new>
#include <ostream>
#include <string_view>

static_assert(GMP_NUMB_BITS == 64, "one limb holds the whole 64-bit significand");

namespace {

constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes a number as 0.1xxx × 2^e: the x87's largest is just below 2^16384, its smallest
// subnormal 2^-16445 = 0.1 × 2^-16444.
constexpr mpfr_exp_t kEmax = 16384;
constexpr mpfr_exp_t kEmin = -16444;
// The exponent MPFR gives a normal x87 number whose biased exponent is 0 (as if it had one).
constexpr mpfr_exp_t kExponentOffset = SoftExtended::kBias - 1;

constexpr std::uint64_t kIntegerBit = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kQuietBit = 0x4000'0000'0000'0000ULL;

thread_local unsigned faults = 0;

// What the unit returns for an invalid operation: the negative quiet NaN it calls indefinite.
constexpr SoftExtended kIndefinite = SoftExtended::FromBits(0xFFFF, 0xC000'0000'0000'0000ULL);

// An x87 value seen by MPFR without copying: the significand, shifted up for a subnormal, is the
// one limb of an mpfr_t of 64 bits.
class MpfrView {
public:
    explicit MpfrView(SoftExtended value) {
        const int sign = value.Negative() ? -1 : 1;
        const int biased = value.SignExponent() & SoftExtended::kExponentMask;
        limb_ = value.Significand();
        if (value.IsInfinite()) {
            mpfr_custom_init_set(number_, sign * MPFR_INF_KIND, 0, kPrecision, &limb_);
        } else if (value.IsZero()) {
            mpfr_custom_init_set(number_, sign * MPFR_ZERO_KIND, 0, kPrecision, &limb_);
        } else {
            const int shift = std::countl_zero(limb_);
            limb_ <<= shift;
            const mpfr_exp_t exponent = std::max(biased, 1) - kExponentOffset - shift;
            mpfr_custom_init_set(number_, sign * MPFR_REGULAR_KIND, exponent, kPrecision, &limb_);
        }
    }
    MpfrView(const MpfrView &) = delete;
    MpfrView &operator=(const MpfrView &) = delete;

    mpfr_srcptr Get() const { return number_; }

private:
    mp_limb_t limb_;
    mpfr_t number_;
};

// The place an operation writes its result, read back as an x87 value.
class MpfrResult {
public:
    MpfrResult() {
        limb_ = 0;
        mpfr_custom_init_set(number_, MPFR_ZERO_KIND, 0, kPrecision, &limb_);
    }
    MpfrResult(const MpfrResult &) = delete;
    MpfrResult &operator=(const MpfrResult &) = delete;

    mpfr_ptr Get() { return number_; }

    SoftExtended Value() const {
        const int kind = mpfr_custom_get_kind(number_);
        const std::uint16_t sign = kind < 0 ? SoftExtended::kSignBit : 0;
        switch (kind < 0 ? -kind : kind) {
        case MPFR_NAN_KIND:
            return kIndefinite;
        case MPFR_INF_KIND:
            return SoftExtended::FromBits(sign | SoftExtended::kExponentMask, kIntegerBit);
        case MPFR_ZERO_KIND:
            return SoftExtended::FromBits(sign, 0);
        default:
            break;
        }
        const mpfr_exp_t biased = mpfr_custom_get_exp(number_) + kExponentOffset;
        std::uint64_t significand =
            *static_cast<const mp_limb_t *>(mpfr_custom_get_significand(number_));
        if (biased >= 1)
            return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
        // Subnormalized already: the bits shifted out are zero.
        significand >>= 1 - biased;
        return SoftExtended::FromBits(sign, significand);
    }

private:
    mp_limb_t limb_;
    mpfr_t number_;
};

// The x87's exponent range, which MPFR keeps per thread; set once, as nothing here leaves it
// changed.
void UseX87Range() {
    thread_local bool set = false;
    if (set)
        return;
    mpfr_set_emin(kEmin);
    mpfr_set_emax(kEmax);
    set = true;
}

// The smallest exponent at which a result keeps all 64 bits.
constexpr mpfr_exp_t kFullPrecisionExponent = kEmin + kPrecision - 1;

// Rounds a result once more into the subnormal range when it lies there, which gives the
// correctly rounded subnormal from MPFR's correctly rounded 64-bit result and its direction.
SoftExtended Rounded(MpfrResult &result, int inexact) {
    if (mpfr_regular_p(result.Get()) && mpfr_get_exp(result.Get()) < kFullPrecisionExponent)
        mpfr_subnormalize(result.Get(), inexact, MPFR_RNDN);
    return result.Value();
}

// The faults, from the operands and the result as the unit raises them: a NaN from operands
// that are not NaNs is an invalid operation, an infinity from finite operands an overflow
// (a division by zero where the operation divides by it).
SoftExtended Noted(SoftExtended result, bool finiteOperands, bool dividesByZero = false) {
    if (result.IsNan())
        faults |= kSoftInvalid;
    else if (result.IsInfinite() && finiteOperands)
        faults |= dividesByZero ? kSoftZeroDivide : kSoftOverflow;
    return result;
}

bool IsSignaling(SoftExtended x) {
    return x.IsNan() && (x.Significand() & kQuietBit) == 0;
}

SoftExtended Quieted(SoftExtended x) {
    return SoftExtended::FromBits(x.SignExponent(), x.Significand() | kQuietBit);
}

// The unit's rule for NaN operands: a signaling one is an invalid operation; the result is the
// NaN operand made quiet, of two the one with the larger significand.
SoftExtended PropagatedNan(SoftExtended a, SoftExtended b) {
    if (IsSignaling(a) || IsSignaling(b))
        faults |= kSoftInvalid;
    if (!b.IsNan())
        return Quieted(a);
    if (!a.IsNan())
        return Quieted(b);
    if (IsSignaling(a) != IsSignaling(b))
        return Quieted(IsSignaling(a) ? b : a);
    return Quieted(b.Significand() > a.Significand() ? b : a);
}

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

SoftExtended Apply(Binary operation, SoftExtended a, SoftExtended b) {
    UseX87Range();
    const MpfrView x(a);
    const MpfrView y(b);
    MpfrResult result;
    return Rounded(result, operation(result.Get(), x.Get(), y.Get(), MPFR_RNDN));
}

SoftExtended Apply(Unary operation, SoftExtended a) {
    UseX87Range();
    const MpfrView x(a);
    MpfrResult result;
    return Rounded(result, operation(result.Get(), x.Get(), MPFR_RNDN));
}

SoftExtended Arithmetic(Binary operation, SoftExtended a, SoftExtended b,
                        bool dividesByZero = false) {
    if (a.IsNan() || b.IsNan())
        return PropagatedNan(a, b);
    return Noted(Apply(operation, a, b), IsFinite(a) && IsFinite(b), dividesByZero);
}

SoftExtended Arithmetic(Unary operation, SoftExtended a) {
    if (a.IsNan())
        return PropagatedNan(a, a);
    return Noted(Apply(operation, a), IsFinite(a));
}

int RoundTowardsZero(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDZ);
}
int RoundDown(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDD);
}
int RoundUp(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDU);
}
int RoundHalfEven(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDN);
}

} // namespace

unsigned SoftFaults() {
    return faults;
}

void ClearSoftFaults() {
    faults = 0;
}

SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return Arithmetic(mpfr_add, a, b);
}

SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return Arithmetic(mpfr_sub, a, b);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    return Arithmetic(mpfr_mul, a, b);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    return Arithmetic(mpfr_div, a, b, b.IsZero());
}

SoftExtended SquareRoot(SoftExtended x) {
    return Arithmetic(mpfr_sqrt, x);
}

// log10 of zero is minus infinity, reached as a division by zero is; the rest as the native
// type's, from the same bits.
SoftExtended Log10(SoftExtended x) {
    if (x.IsZero()) {
        faults |= kSoftZeroDivide;
        return -std::numeric_limits<SoftExtended>::infinity();
    }
    if (x.IsNan() || x.Negative() || x.IsInfinite())
        return Arithmetic(mpfr_log10, x);
    const TX87Bits logarithm = Log10OfPositive({x.SignExponent(), x.Significand()});
    return SoftExtended::FromBits(logarithm.signExponent, logarithm.significand);
}

SoftExtended Floor(SoftExtended x) {
    return Arithmetic(RoundDown, x);
}

SoftExtended Ceil(SoftExtended x) {
    return Arithmetic(RoundUp, x);
}

SoftExtended RoundToEven(SoftExtended x) {
    return Arithmetic(RoundHalfEven, x);
}

SoftExtended Ldexp(SoftExtended x, int exponent) {
    if (x.IsNan())
        return PropagatedNan(x, x);
    UseX87Range();
    const MpfrView view(x);
    MpfrResult result;
    return Noted(Rounded(result, mpfr_mul_2si(result.Get(), view.Get(), exponent, MPFR_RNDN)),
                 IsFinite(x));
}

int ILogb(SoftExtended x) {
    if (x.IsNan())
        return FP_ILOGBNAN;
    if (x.IsZero())
        return FP_ILOGB0;
    if (x.IsInfinite())
        return std::numeric_limits<int>::max();
    const int biased = x.SignExponent() & SoftExtended::kExponentMask;
    return std::max(biased, 1) - SoftExtended::kBias - std::countl_zero(x.Significand());
}

SoftExtended Frexp(SoftExtended x, int *exponent) {
    if (x.IsNan() || x.IsInfinite() || x.IsZero()) {
        *exponent = 0;
        return x;
    }
    *exponent = ILogb(x) + 1;
    return Ldexp(x, -*exponent);
}

// Steps through the encodings: for a value of one sign its magnitude grows with them, the
// subnormals running on into the normals.
SoftExtended NextAfter(SoftExtended from, SoftExtended to) {
    if (from.IsNan() || to.IsNan())
        return PropagatedNan(from, to);
    if (from == to)
        return to;
    if (from.IsZero())
        return SoftExtended::FromBits(to.Negative() ? SoftExtended::kSignBit : 0, 1);
    const bool away = (from < to) != from.Negative();
    const std::uint16_t sign = from.SignExponent() & SoftExtended::kSignBit;
    int biased = from.SignExponent() & SoftExtended::kExponentMask;
    std::uint64_t significand = from.Significand();
    if (away) {
        ++significand;
        if (significand == 0) {
            significand = kIntegerBit;
            ++biased;
        } else if (biased == 0 && significand == kIntegerBit) {
            biased = 1;
        }
    } else if (significand == kIntegerBit && biased > 1) {
        significand = ~std::uint64_t{0};
        --biased;
    } else {
        --significand;
        if (biased == 1 && significand < kIntegerBit)
            biased = 0;
    }
    if (biased == SoftExtended::kExponentMask)
        faults |= kSoftOverflow;
    return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

SoftExtended::operator long double() const {
    if (kLongDoubleIsX87) {
        long double value = 0;
        std::memcpy(&value, this, kBytes);
        return value;
    }
    if (IsNan())
        return std::numeric_limits<long double>::quiet_NaN();
    if (IsInfinite())
        return Negative() ? -std::numeric_limits<long double>::infinity()
                          : std::numeric_limits<long double>::infinity();
    const int biased = signExponent_ & kExponentMask;
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand_), std::max(biased, 1) - kBias - 63);
    return Negative() ? -magnitude : magnitude;
}

SoftExtended::operator double() const {
    if (IsNan())
        return std::numeric_limits<double>::quiet_NaN();
    const MpfrView view(*this);
    return mpfr_get_d(view.Get(), MPFR_RNDN);
}

std::int64_t SoftExtended::TruncatedSigned(std::int64_t lowest, std::int64_t highest) const {
    if (IsNan())
        return lowest;
    const SoftExtended whole = Arithmetic(RoundTowardsZero, *this);
    if (whole < SoftExtended(lowest) || whole > SoftExtended(highest))
        return lowest;
    const MpfrView view(whole);
    return static_cast<std::int64_t>(mpfr_get_sj(view.Get(), MPFR_RNDZ));
}

std::uint64_t SoftExtended::TruncatedUnsigned(std::uint64_t highest) const {
    if (IsNan())
        return 0;
    const SoftExtended whole = Arithmetic(RoundTowardsZero, *this);
    if (whole < 0 || whole > SoftExtended(highest))
        return 0;
    const MpfrView view(whole);
    return static_cast<std::uint64_t>(mpfr_get_uj(view.Get(), MPFR_RNDZ));
}

// ---- Text ----

namespace {

bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissaDigits = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

// The digits of |value| rounded to `count` significant ones, with the decimal exponent of the
// first: |value| ≈ 0.d1d2d3… × 10^exponent. Zero digits mean as many as it takes to read back.
std::string Digits(SoftExtended value, std::size_t count, mpfr_rnd_t rounding, long &exponent) {
    const MpfrView view(Abs(value));
    std::string digits(std::max<std::size_t>(count, 64) + 2, '\0');
    mpfr_exp_t e = 0;
    mpfr_get_str(digits.data(), &e, 10, count, view.Get(), rounding);
    digits.resize(std::char_traits<char>::length(digits.c_str()));
    exponent = e;
    return digits;
}

std::to_chars_result Put(char *first, char *last, std::string_view text) {
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::copy(text.begin(), text.end(), first);
    return {first + text.size(), std::errc()};
}

std::string NonFinite(SoftExtended value) {
    std::string text = value.Negative() ? "-" : "";
    text += value.IsNan() ? "nan" : "inf";
    return text;
}

std::string ExponentText(long exponent) {
    std::string text = exponent < 0 ? "e-" : "e+";
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2)
        text += '0';
    return text + digits;
}

// d.ddd…e±XX from the digits 0.dddd… × 10^exponent.
std::string Scientific(std::string_view digits, long exponent) {
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text += '.';
        text += digits.substr(1);
    }
    return text + ExponentText(exponent - 1);
}

// The digits 0.dddd… × 10^exponent in positional form, with `fraction` places after the point
// (padded with zeros), the digits themselves reaching no further.
std::string Positional(std::string_view digits, long exponent, std::size_t fraction) {
    std::string text;
    if (exponent <= 0) {
        text = "0";
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent);
        text = digits.substr(0, whole);
        if (text.size() < whole)
            text.append(whole - text.size(), '0');
    }
    if (fraction == 0)
        return text;
    text += '.';
    std::string places;
    if (exponent < 0)
        places.append(static_cast<std::size_t>(-exponent), '0');
    if (exponent < static_cast<long>(digits.size()))
        places += digits.substr(static_cast<std::size_t>(std::max(exponent, 0L)));
    places.resize(fraction, '0');
    return text + places;
}

// The value exactly times 10^places, rounded to the nearest whole number (ties to even), in
// decimal: the digits of the fixed form with that many places.
std::string ScaledWholeDigits(SoftExtended value, int places) {
    const MpfrView view(Abs(value));
    const mpfr_exp_t savedEmin = mpfr_get_emin();
    const mpfr_exp_t savedEmax = mpfr_get_emax();
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    // 10^places needs fewer than 4 bits a place, the product no more than both together.
    const mpfr_prec_t powerBits = 4 * static_cast<mpfr_prec_t>(places) + 8;
    mpfr_t power;
    mpfr_t scaled;
    mpfr_init2(power, powerBits);
    mpfr_init2(scaled, powerBits + kPrecision);
    mpfr_ui_pow_ui(power, 10, static_cast<unsigned long>(places), MPFR_RNDN);
    mpfr_mul(scaled, view.Get(), power, MPFR_RNDN);
    mpfr_rint(scaled, scaled, MPFR_RNDN);
    mpz_t whole;
    mpz_init(whole);
    mpfr_get_z(whole, scaled, MPFR_RNDN);
    std::string digits(mpz_sizeinbase(whole, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, whole);
    digits.resize(std::char_traits<char>::length(digits.c_str()));
    mpz_clear(whole);
    mpfr_clear(scaled);
    mpfr_clear(power);
    mpfr_set_emin(savedEmin);
    mpfr_set_emax(savedEmax);
    return digits;
}

std::string Fixed(SoftExtended value, int places) {
    std::string digits = ScaledWholeDigits(value, places);
    const std::size_t fraction = static_cast<std::size_t>(places);
    if (digits.size() <= fraction)
        digits.insert(0, fraction + 1 - digits.size(), '0');
    if (fraction > 0)
        digits.insert(digits.size() - fraction, 1, '.');
    return digits;
}

// printf's %g: the precision counts significant digits, trailing zeros go.
std::string General(SoftExtended value, int precision) {
    const std::size_t significant = static_cast<std::size_t>(std::max(precision, 1));
    long exponent = 0;
    std::string digits = value.IsZero() ? std::string(significant, '0')
                                        : Digits(value, significant, MPFR_RNDN, exponent);
    if (value.IsZero())
        exponent = 1;
    const long x = exponent - 1;
    digits.erase(std::max<std::size_t>(digits.find_last_not_of('0') + 1, 1));
    if (x < -4 || x >= static_cast<long>(significant))
        return Scientific(digits, exponent);
    const long places = static_cast<long>(digits.size()) - exponent;
    return Positional(digits, exponent, static_cast<std::size_t>(std::max(places, 0L)));
}

std::string ScientificWithPrecision(SoftExtended value, int precision) {
    const std::size_t significant = static_cast<std::size_t>(precision) + 1;
    if (value.IsZero()) {
        std::string text = "0";
        if (precision > 0)
            text += '.' + std::string(significant - 1, '0');
        return text + "e+00";
    }
    long exponent = 0;
    const std::string digits = Digits(value, significant, MPFR_RNDN, exponent);
    return Scientific(digits, exponent);
}

// `count` significant digits of the value, rounded as given, that read back to it exactly:
// stored in `digits` and `exponent` (trailing zeros dropped) when they do.
bool ReadsBack(SoftExtended magnitude, std::size_t count, mpfr_rnd_t rounding, std::string &digits,
               long &exponent) {
    long e = 0;
    std::string d = Digits(magnitude, count, rounding, e);
    d.erase(std::max<std::size_t>(d.find_last_not_of('0') + 1, 1));
    SoftExtended back;
    if (!ReadDecimal("0." + d + "e" + std::to_string(e), back) || back != magnitude)
        return false;
    digits = d;
    exponent = e;
    return true;
}

// The fewest significant digits that read back to the value; the nearest such text of that
// length, which at a power of two, whose neighbour below is twice as near as the one above, may
// be the one on the far side. Written as the shorter of the positional and the scientific forms,
// the positional when they tie; a whole number's positional form has all of its exact digits.
std::string Shortest(SoftExtended value) {
    if (value.IsZero())
        return "0";
    const SoftExtended magnitude = Abs(value);
    long exponent = 0;
    std::string digits;
    for (std::size_t count = 1; count <= 21; ++count) {
        if (ReadsBack(magnitude, count, MPFR_RNDN, digits, exponent) ||
            ReadsBack(magnitude, count, MPFR_RNDU, digits, exponent) ||
            ReadsBack(magnitude, count, MPFR_RNDD, digits, exponent))
            break;
    }
    const std::string scientific = Scientific(digits, exponent);
    const long digitCount = static_cast<long>(digits.size());
    std::string positional;
    if (exponent >= digitCount) {
        long exact = 0;
        positional = Digits(magnitude, static_cast<std::size_t>(exponent), MPFR_RNDN, exact);
    } else {
        positional = Positional(digits, exponent, static_cast<std::size_t>(digitCount - exponent));
    }
    return positional.size() <= scientific.size() ? positional : scientific;
}

} // namespace

bool ReadDecimal(const std::string &text, SoftExtended &value) {
    if (!IsDecimalNumber(text))
        return false;
    const ThreadLocaleIsC cLocale;
    UseX87Range();
    MpfrResult result;
    char *end = nullptr;
    const int inexact = mpfr_strtofr(result.Get(), text.c_str(), &end, 10, MPFR_RNDN);
    if (end != text.c_str() + text.size())
        return false;
    // Digits only: an infinity is an overflow.
    const SoftExtended read = Rounded(result, inexact);
    if (read.IsInfinite())
        return false;
    value = read;
    return true;
}

std::to_chars_result ToChars(char *first, char *last, SoftExtended value) {
    if (value.IsNan() || value.IsInfinite())
        return Put(first, last, NonFinite(value));
    const std::string sign = value.Negative() ? "-" : "";
    return Put(first, last, sign + Shortest(value));
}

std::to_chars_result ToChars(char *first, char *last, SoftExtended value, std::chars_format format,
                             int precision) {
    if (value.IsNan() || value.IsInfinite())
        return Put(first, last, NonFinite(value));
    const std::string sign = value.Negative() ? "-" : "";
    switch (format) {
    case std::chars_format::fixed:
        return Put(first, last, sign + Fixed(value, precision));
    case std::chars_format::scientific:
        return Put(first, last, sign + ScientificWithPrecision(value, precision));
    case std::chars_format::general:
        return Put(first, last, sign + General(value, precision));
    default:
        return {last, std::errc::invalid_argument};
    }
}

std::ostream &operator<<(std::ostream &stream, SoftExtended value) {
    char text[64];
    const std::to_chars_result written = ToChars(std::begin(text), std::end(text), value);
    return stream << std::string_view(text, written.ptr);
}
