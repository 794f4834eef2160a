/*
 * Carries out the arithmetic, rounding, conversions and text of the soft formats by lending their
 * encodings to MPFR. An operation typically enters Arithmetic, which settles NaN operands itself.
 * Apply then wraps the operands in MpfrView, lets MPFR write into an MpfrResult, and has Rounded
 * bring the outcome into the format; Noted records a fault if there was one. Views and results
 * hold their own limbs, so their numbers need no allocation or clearing. The templates are defined
 * here and not in the header, so the instantiations at the end decide which formats can be linked.
 */
#include "SoftFloat.h"

#include "DecimalLogarithm.h"
#include "Mpfr.h"
#include "MpfrText.h"
#include "SoftFloatMpfr.h"

#include <cmath>
#include <ostream>
#include <string_view>

namespace {

// Operations only OR bits in, so a fault stays visible through later successful operations until
// ClearSoftFaults runs on the same thread.
thread_local unsigned faults = 0;

// 128-bit words have no std::countl_zero under strict C++.
int LeadingZeros(unsigned __int128 word) {
    // The low half counts only when the high one is zero: the word 1 gives 64 + 63 = 127. A zero
    // word gives 128, too large a shift for the word, so the callers deal with zero first.
    const auto high = static_cast<std::uint64_t>(word >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(word));
}

template <typename Format> struct Layout {
    using Value = SoftFloat<Format>;
    using Word = typename Value::Word;
    // As many limbs as MPFR gives the precision (GMP's limb is 64 bits on x86-64 and arm64, 32 on
    // wasm32); the significand sits at the top of them.
    static constexpr int kLimbs = (Value::kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    // Can exceed the precision: 24 bits in one 64-bit limb leave 40 bits below the significand,
    // which MPFR requires to be zero.
    static constexpr int kLimbBits = kLimbs * GMP_NUMB_BITS;
    static_assert(kLimbBits <= 128, "the limbs fit one 128-bit word");
    static constexpr MpfrFormat kFormat =
        MpfrFormat::Ieee(Format::kPrecision, Format::kExponentBits);
    // The exponent MPFR gives a normal value whose biased exponent is 0 (as if it had one).
    static constexpr mpfr_exp_t kExponentOffset = Value::kBias - 1;
    // What the hardware returns for an invalid operation: the negative quiet NaN the x87 calls
    // indefinite.
    static constexpr Value kIndefinite = Value::FromBits(Value::kSignBit | Value::kExponentMask,
                                                         Value::kIntegerBit | Value::kQuietBit);
};

// A value seen by MPFR without copying: the significand, shifted up to the top of its limbs (and
// further for a subnormal), is the significand of an mpfr_t of the format's precision.
template <typename Format> class MpfrView {
    using L = Layout<Format>;

public:
    // Sets the kind, exponent and limbs directly, with no rounding. There is no branch for a NaN,
    // which is why Arithmetic and the conversions answer NaNs before they build a view.
    explicit MpfrView(SoftFloat<Format> value) {
        const int sign = value.Negative() ? -1 : 1;
        const int biased = value.SignExponent() & SoftFloat<Format>::kExponentMask;
        const mpfr_prec_t precision = SoftFloat<Format>::kPrecision;
        if (value.IsInfinite()) {
            mpfr_custom_init_set(number_, sign * MPFR_INF_KIND, 0, precision, limbs_);
        } else if (value.IsZero()) {
            mpfr_custom_init_set(number_, sign * MPFR_ZERO_KIND, 0, precision, limbs_);
        } else {
            // The significand at the top of a 128-bit word, moved past its leading zeros.
            const unsigned __int128 word = static_cast<unsigned __int128>(value.Significand())
                                           << (128 - precision);
            // MPFR wants the top bit of a regular number set. A normal value has it there already
            // and shifts by 0; the smallest x87 subnormal, significand 1, shifts by 63.
            const int shift = LeadingZeros(word); // past the leading bit's place, for a subnormal
            const unsigned __int128 aligned = word << shift;
            // Limbs go from least to most significant. With two 64-bit limbs the shifts are 0 and
            // 64; with a single one the shift is 64, which takes the top half.
            for (int i = 0; i < L::kLimbs; ++i)
                limbs_[i] =
                    static_cast<mp_limb_t>(aligned >> (128 - L::kLimbBits + i * GMP_NUMB_BITS));
            // MPFR's significand lies in [0.5, 1), so its exponent is one above the usual: 1.0 in
            // x87 has the biased exponent 16383 and gives 16383 - 16382 = 1. A subnormal has the
            // scale of biased exponent 1, hence the max, less the shift made above: the smallest
            // gives 1 - 16382 - 63 = -16444.
            const mpfr_exp_t exponent = std::max(biased, 1) - L::kExponentOffset - shift;
            mpfr_custom_init_set(number_, sign * MPFR_REGULAR_KIND, exponent, precision, limbs_);
        }
    }
    // number_ points into this object's own limbs_, so a copy would refer to the limbs of the
    // original.
    MpfrView(const MpfrView &) = delete;
    MpfrView &operator=(const MpfrView &) = delete;

    // The pointer is good only while the view lives.
    mpfr_srcptr Get() const { return number_; }

private:
    mp_limb_t limbs_[L::kLimbs] = {};
    mpfr_t number_;
};

// The place an operation writes its result, read back as a value of the format.
template <typename Format> class MpfrResult {
    using L = Layout<Format>;
    using Value = SoftFloat<Format>;

public:
    // Starts as a valid +0 of the format's precision, so that MPFR has a number to write to; the
    // operation's rounding to that precision comes from here.
    MpfrResult() { mpfr_custom_init_set(number_, MPFR_ZERO_KIND, 0, Value::kPrecision, limbs_); }
    MpfrResult(const MpfrResult &) = delete;
    MpfrResult &operator=(const MpfrResult &) = delete;

    mpfr_ptr Get() { return number_; }

    // The inverse of MpfrView. It expects a number already rounded into the format, subnormals
    // included, because it only moves bits and never rounds.
    Value Read() const {
        const int kind = mpfr_custom_get_kind(number_);
        // MPFR gives the kind of a negative number as a negative value, so the sign comes off here
        // and the switch looks at the magnitude. A negative zero keeps its sign this way.
        const std::uint16_t sign = kind < 0 ? Value::kSignBit : 0;
        switch (kind < 0 ? -kind : kind) {
        case MPFR_NAN_KIND:
            return L::kIndefinite;
        case MPFR_INF_KIND:
            return Value::FromBits(sign | Value::kExponentMask, Value::kIntegerBit);
        case MPFR_ZERO_KIND:
            return Value::FromBits(sign, 0);
        default:
            break;
        }
        // Undoes the offset of MpfrView: an exponent of 1 becomes the biased 16383 for x87. Zero
        // or less means a subnormal: -16444 becomes -62, and the significand then moves down by 1
        // + 62 = 63 places, back to 1.
        const mpfr_exp_t biased = mpfr_custom_get_exp(number_) + L::kExponentOffset;
        unsigned __int128 word = 0;
        for (int i = 0; i < L::kLimbs; ++i)
            word |= static_cast<unsigned __int128>(limbs_[i])
                    << (128 - L::kLimbBits + i * GMP_NUMB_BITS);
        auto significand = static_cast<typename L::Word>(word >> (128 - Value::kPrecision));
        if (biased >= 1)
            return Value::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
        // Subnormalized already: the bits shifted out are zero.
        significand >>= 1 - biased;
        return Value::FromBits(sign, significand);
    }

private:
    mp_limb_t limbs_[L::kLimbs] = {};
    mpfr_t number_;
};

// Rounds a result once more into the subnormal range when it lies there, which gives the
// correctly rounded subnormal from MPFR's correctly rounded result and its direction.
template <typename Format> SoftFloat<Format> Rounded(MpfrResult<Format> &result, int inexact) {
    // `inexact` is the operation's ternary value, which tells on which side of the exact result
    // the first rounding fell. Without it, a value that looks like a tie at the shorter subnormal
    // precision could be rounded the wrong way.
    RoundIntoFormat(result.Get(), inexact, Layout<Format>::kFormat);
    return result.Read();
}

// The faults, from the operands and the result as the hardware raises them: a NaN from operands
// that are not NaNs is an invalid operation, an infinity from finite operands an overflow (a
// division by zero where the operation divides by it).
template <typename Format>
SoftFloat<Format> Noted(SoftFloat<Format> result, bool finiteOperands, bool dividesByZero = false) {
    // The NaN test comes first, so 0/0 is invalid although it divides by zero. 1/0 is a zero
    // divide, the largest value doubled is an overflow, and infinity / 0 raises nothing because an
    // operand was already infinite.
    if (result.IsNan())
        faults |= kSoftInvalid;
    else if (result.IsInfinite() && finiteOperands)
        faults |= dividesByZero ? kSoftZeroDivide : kSoftOverflow;
    return result;
}

// The quiet bit is the one just below the integer bit; a NaN with it clear is signaling.
template <typename Format> bool IsSignaling(SoftFloat<Format> x) {
    return x.IsNan() && (x.Significand() & SoftFloat<Format>::kQuietBit) == 0;
}

// Keeps the sign and the other significand bits, so the payload of the NaN survives.
template <typename Format> SoftFloat<Format> Quieted(SoftFloat<Format> x) {
    return SoftFloat<Format>::FromBits(x.SignExponent(),
                                       x.Significand() | SoftFloat<Format>::kQuietBit);
}

// The x87's rule for NaN operands, kept for every format: a signaling one is an invalid
// operation; the result is the NaN operand made quiet, of two the one with the larger
// significand. (SSE returns the first NaN operand instead; no computation of the program meets a
// NaN operand.)
template <typename Format>
SoftFloat<Format> PropagatedNan(SoftFloat<Format> a, SoftFloat<Format> b) {
    // Has to look at the operands before Quieted, which removes the mark of a signaling NaN.
    if (IsSignaling(a) || IsSignaling(b))
        faults |= kSoftInvalid;
    if (!b.IsNan())
        return Quieted(a);
    if (!a.IsNan())
        return Quieted(b);
    // With one signaling and one quiet NaN the quiet one wins, whatever their significands.
    if (IsSignaling(a) != IsSignaling(b))
        return Quieted(IsSignaling(a) ? b : a);
    // Both are of the same kind here. Equal significands give `a`, so the sign of the result then
    // depends on the order of the operands.
    return Quieted(b.Significand() > a.Significand() ? b : a);
}

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

template <typename Format>
SoftFloat<Format> Apply(Binary operation, SoftFloat<Format> a, SoftFloat<Format> b) {
    // Declared first so that it is destroyed last: the range is still in place while MPFR computes
    // and while Rounded does the second rounding.
    const MpfrExponentRange range(Layout<Format>::kFormat);
    const MpfrView<Format> x(a);
    const MpfrView<Format> y(b);
    MpfrResult<Format> result;
    // The operation is an argument of Rounded, so it has filled `result` before Rounded starts to
    // read it.
    return Rounded(result, operation(result.Get(), x.Get(), y.Get(), MPFR_RNDN));
}

// The one-operand form, with the same order of range, view and result.
template <typename Format> SoftFloat<Format> Apply(Unary operation, SoftFloat<Format> a) {
    const MpfrExponentRange range(Layout<Format>::kFormat);
    const MpfrView<Format> x(a);
    MpfrResult<Format> result;
    return Rounded(result, operation(result.Get(), x.Get(), MPFR_RNDN));
}

template <typename Format>
SoftFloat<Format> Arithmetic(Binary operation, SoftFloat<Format> a, SoftFloat<Format> b,
                             bool dividesByZero = false) {
    // NaNs never reach MPFR, which would lose their payload and which MpfrView cannot represent.
    // This also lets Noted take a NaN result as a new invalid operation.
    if (a.IsNan() || b.IsNan())
        return PropagatedNan(a, b);
    return Noted(Apply(operation, a, b), IsFinite(a) && IsFinite(b), dividesByZero);
}

template <typename Format> SoftFloat<Format> Arithmetic(Unary operation, SoftFloat<Format> a) {
    // Passing the operand twice reuses the two-operand rule: the result is the same NaN made
    // quiet.
    if (a.IsNan())
        return PropagatedNan(a, a);
    return Noted(Apply(operation, a), IsFinite(a));
}

// The four functions from here on fit mpfr_rint to the Unary signature. Each fixes its own
// direction and ignores the mode that Apply passes; the ternary value goes back for Rounded.
int RoundTowardsZero(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDZ);
}
int RoundDown(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDD);
}
int RoundUp(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDU);
}
// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t) {
    return mpfr_rint(result, x, MPFR_RNDN);
}

// Writes the whole text or nothing, following std::to_chars: no terminating null, and `last` with
// value_too_large when the room is short.
std::to_chars_result Put(char *first, char *last, std::string_view text) {
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::copy(text.begin(), text.end(), first);
    return {first + text.size(), std::errc()};
}

// The sign is written for a NaN too, so the result of an invalid operation, whose sign bit is set,
// reads "-nan".
std::string NonFinite(bool negative, bool nan) {
    std::string text = negative ? "-" : "";
    text += nan ? "nan" : "inf";
    return text;
}

} // namespace

unsigned SoftFaults() {
    return faults;
}

void ClearSoftFaults() {
    faults = 0;
}

template <typename Format> SoftFloat<Format> SoftFloat<Format>::Sum(SoftFloat a, SoftFloat b) {
    return Arithmetic(mpfr_add, a, b);
}

template <typename Format>
SoftFloat<Format> SoftFloat<Format>::Difference(SoftFloat a, SoftFloat b) {
    return Arithmetic(mpfr_sub, a, b);
}

template <typename Format> SoftFloat<Format> SoftFloat<Format>::Product(SoftFloat a, SoftFloat b) {
    return Arithmetic(mpfr_mul, a, b);
}

template <typename Format> SoftFloat<Format> SoftFloat<Format>::Quotient(SoftFloat a, SoftFloat b) {
    // Passes on whether the divisor is zero, of either sign, so that Noted can tell an infinite
    // quotient by zero from an overflow.
    return Arithmetic(mpfr_div, a, b, b.IsZero());
}

template <typename Format> SoftFloat<Format> SquareRoot(SoftFloat<Format> x) {
    return Arithmetic(mpfr_sqrt, x);
}

// log10 of zero is minus infinity, reached as a division by zero is; the x87's of a positive
// finite value as the native type's, from the same bits.
template <typename Format> SoftFloat<Format> Log10(SoftFloat<Format> x) {
    if (x.IsZero()) {
        faults |= kSoftZeroDivide;
        return -std::numeric_limits<SoftFloat<Format>>::infinity();
    }
    // Only positive finite x87 values take this path. A NaN, a negative value and plus infinity go
    // on to Arithmetic, which propagates the first, makes the second invalid and gives infinity
    // for the third without a fault.
    if constexpr (std::is_same_v<Format, X87Format>) {
        if (!x.IsNan() && !x.Negative() && !x.IsInfinite()) {
            const TX87Bits logarithm = Log10OfPositive({x.SignExponent(), x.Significand()});
            return SoftFloat<Format>::FromBits(logarithm.signExponent, logarithm.significand);
        }
    }
    return Arithmetic(mpfr_log10, x);
}

template <typename Format> SoftFloat<Format> Floor(SoftFloat<Format> x) {
    return Arithmetic(RoundDown, x);
}

template <typename Format> SoftFloat<Format> Ceil(SoftFloat<Format> x) {
    return Arithmetic(RoundUp, x);
}

template <typename Format> SoftFloat<Format> RoundToEven(SoftFloat<Format> x) {
    return Arithmetic(RoundHalfEven, x);
}

// The special cases return the codes of <cmath>'s ilogb and raise no soft fault.
template <typename Format> int ILogb(SoftFloat<Format> x) {
    using Value = SoftFloat<Format>;
    if (x.IsNan())
        return FP_ILOGBNAN;
    if (x.IsZero())
        return FP_ILOGB0;
    if (x.IsInfinite())
        return std::numeric_limits<int>::max();
    const int biased = x.SignExponent() & Value::kExponentMask;
    // How far the leading bit lies below its normal place: 0 for a normal value, 63 for the
    // smallest x87 subnormal, whose result is 1 - 16383 - 63 = -16445.
    const int belowLeadingBit =
        LeadingZeros(static_cast<unsigned __int128>(x.Significand())) - (128 - Value::kPrecision);
    return std::max(biased, 1) - Value::kBias - belowLeadingBit;
}

// Steps through the encodings: for a value of one sign its magnitude grows with them, the
// subnormals running on into the normals.
template <typename Format>
SoftFloat<Format> NextAfter(SoftFloat<Format> from, SoftFloat<Format> to) {
    using Value = SoftFloat<Format>;
    using Word = typename Value::Word;
    constexpr Word kLargestSignificand = Value::kIntegerBit | (Value::kIntegerBit - 1);
    if (from.IsNan() || to.IsNan())
        return PropagatedNan(from, to);
    // Returns `to` and not `from`, which matters for zeros: from +0 towards -0 the result is -0.
    if (from == to)
        return to;
    // Zero has no step of its own sign to follow, so the sign comes from the target and the
    // magnitude is the smallest subnormal.
    if (from.IsZero())
        return Value::FromBits(to.Negative() ? Value::kSignBit : 0, 1);
    // Whether the magnitude grows. From 1 to 2 it does (true != false); from -1 to 0 the value
    // rises but the magnitude shrinks (true != true).
    const bool away = (from < to) != from.Negative();
    const std::uint16_t sign = from.SignExponent() & Value::kSignBit;
    int biased = from.SignExponent() & Value::kExponentMask;
    Word significand = from.Significand();
    if (away) {
        // A full significand carries into the next exponent. From the largest finite value this
        // produces exactly the encoding of infinity.
        if (significand == kLargestSignificand) {
            significand = Value::kIntegerBit;
            ++biased;
        } else {
            ++significand;
            // The largest subnormal has just become the smallest normal value, whose biased
            // exponent is 1 and not 0.
            if (biased == 0 && significand == Value::kIntegerBit)
                biased = 1;
        }
    } else if (significand == Value::kIntegerBit && biased > 1) {
        // Borrows from the exponent. Stepping down from infinity also comes here and gives the
        // largest finite value.
        significand = kLargestSignificand;
        --biased;
    } else {
        --significand;
        // The integer bit was lost at the lowest normal exponent, so the value is now the largest
        // subnormal, encoded with exponent 0.
        if (biased == 1 && significand < Value::kIntegerBit)
            biased = 0;
    }
    // Only a step up from the largest finite value gets here, since a step from infinity always
    // goes down.
    if (biased == Value::kExponentMask)
        faults |= kSoftOverflow;
    return Value::FromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

template <typename Format> SoftFloat<Format>::operator long double() const {
    if constexpr (kLongDoubleIsThis) {
        long double value = 0;
        // Relies on significand_ being declared before signExponent_, the order of the x87 layout
        // in memory. `value` starts at 0 so that the bytes beyond the ten copied are defined.
        std::memcpy(&value, this, kLongDoubleBytes);
        return value;
    }
    // On this path a NaN becomes the standard quiet one; its sign and payload are dropped.
    if (IsNan())
        return std::numeric_limits<long double>::quiet_NaN();
    const MpfrView<Format> view(*this);
    return mpfr_get_ld(view.Get(), MPFR_RNDN);
}

template <typename Format> SoftFloat<Format>::operator double() const {
    if (IsNan())
        return std::numeric_limits<double>::quiet_NaN();
    // Rounds once, straight from the full significand. Going through a narrower long double first
    // could round twice.
    const MpfrView<Format> view(*this);
    return mpfr_get_d(view.Get(), MPFR_RNDN);
}

template <typename Format>
std::int64_t SoftFloat<Format>::TruncatedSigned(std::int64_t lowest, std::int64_t highest) const {
    if (IsNan())
        return lowest;
    // Truncating before the range check lets fractions just past a limit through: for an 8-bit
    // integer 127.9 becomes 127 and fits, while 128 gives -128.
    const SoftFloat whole = Arithmetic(RoundTowardsZero, *this);
    if (whole < SoftFloat(lowest) || whole > SoftFloat(highest))
        return lowest;
    const MpfrView<Format> view(whole);
    return static_cast<std::int64_t>(mpfr_get_sj(view.Get(), MPFR_RNDZ));
}

template <typename Format>
std::uint64_t SoftFloat<Format>::TruncatedUnsigned(std::uint64_t highest) const {
    if (IsNan())
        return 0;
    const SoftFloat whole = Arithmetic(RoundTowardsZero, *this);
    // -0.5 has become -0 by now, which is not less than 0, so it converts to 0 instead of being
    // refused as negative.
    if (whole < 0 || whole > SoftFloat(highest))
        return 0;
    const MpfrView<Format> view(whole);
    return static_cast<std::uint64_t>(mpfr_get_uj(view.Get(), MPFR_RNDZ));
}

// ---- Text ----

template <typename Format> bool ReadDecimal(const std::string &text, SoftFloat<Format> &value) {
    MpfrResult<Format> result;
    if (!ReadDecimalInto(text, result.Get(), Layout<Format>::kFormat))
        return false;
    // Digits only: an infinity is an overflow.
    const SoftFloat<Format> read = result.Read();
    // `value` is assigned only after this check, so a failed read leaves it as it was. The
    // overflow is reported by the return value alone; no soft fault is raised.
    if (read.IsInfinite())
        return false;
    value = read;
    return true;
}

template <typename Format>
std::to_chars_result ToChars(char *first, char *last, SoftFloat<Format> value) {
    if (value.IsNan() || value.IsInfinite())
        return Put(first, last, NonFinite(value.Negative(), value.IsNan()));
    const MpfrView<Format> view(value);
    return Put(first, last, ShortestText(view.Get(), Layout<Format>::kFormat));
}

template <typename Format>
std::to_chars_result ToChars(char *first, char *last, SoftFloat<Format> value,
                             std::chars_format format, int precision) {
    // Comes before the format check, so an infinity or NaN is written even for a format refused
    // below.
    if (value.IsNan() || value.IsInfinite())
        return Put(first, last, NonFinite(value.Negative(), value.IsNan()));
    // Leaves out std::chars_format::hex, which gets invalid_argument.
    if (format != std::chars_format::fixed && format != std::chars_format::scientific &&
        format != std::chars_format::general)
        return {last, std::errc::invalid_argument};
    const MpfrView<Format> view(value);
    return Put(first, last, FormattedText(view.Get(), format, precision));
}

template <typename Format> std::ostream &operator<<(std::ostream &stream, SoftFloat<Format> value) {
    if (value.IsNan() || value.IsInfinite())
        return stream << NonFinite(value.Negative(), value.IsNan());
    const MpfrView<Format> view(value);
    return stream << ShortestText(view.Get(), Layout<Format>::kFormat);
}

// ---- MPFR ----

template <typename Format> MpfrFormat MpfrFormatOf(SoftFloat<Format>) {
    return Layout<Format>::kFormat;
}

// Copies into a number that owns its limbs, since the view's limbs end with this function. The
// precision is the same, so no bits are rounded off.
template <typename Format> MpfrNumber ToMpfr(SoftFloat<Format> value) {
    MpfrNumber number(SoftFloat<Format>::kPrecision);
    const MpfrView<Format> view(value);
    mpfr_set(number.Get(), view.Get(), MPFR_RNDN);
    return number;
}

// The source may have any precision: it is rounded to the format's here, and the ternary value
// lets Rounded settle a subnormal correctly. Faults are not recorded.
template <typename Format> SoftFloat<Format> FromMpfr(mpfr_srcptr value) {
    const MpfrExponentRange range(Layout<Format>::kFormat);
    MpfrResult<Format> result;
    const int inexact = mpfr_set(result.Get(), value, MPFR_RNDN);
    return Rounded(result, inexact);
}

// A new function template defined in this file needs its line here, or callers elsewhere will not
// link.
#define INSTANTIATE_SOFT_FLOAT(Format)                                                             \
    template class SoftFloat<Format>;                                                              \
    template SoftFloat<Format> SquareRoot(SoftFloat<Format>);                                      \
    template SoftFloat<Format> Log10(SoftFloat<Format>);                                           \
    template SoftFloat<Format> Floor(SoftFloat<Format>);                                           \
    template SoftFloat<Format> Ceil(SoftFloat<Format>);                                            \
    template SoftFloat<Format> RoundToEven(SoftFloat<Format>);                                     \
    template int ILogb(SoftFloat<Format>);                                                         \
    template SoftFloat<Format> NextAfter(SoftFloat<Format>, SoftFloat<Format>);                    \
    template bool ReadDecimal(const std::string &, SoftFloat<Format> &);                           \
    template std::to_chars_result ToChars(char *, char *, SoftFloat<Format>);                      \
    template std::to_chars_result ToChars(char *, char *, SoftFloat<Format>, std::chars_format,    \
                                          int);                                                    \
    template std::ostream &operator<<(std::ostream &, SoftFloat<Format>);                          \
    template MpfrFormat MpfrFormatOf(SoftFloat<Format>);                                           \
    template MpfrNumber ToMpfr(SoftFloat<Format>);                                                 \
    template SoftFloat<Format> FromMpfr(mpfr_srcptr);

INSTANTIATE_SOFT_FLOAT(X87Format)
INSTANTIATE_SOFT_FLOAT(Binary32Format)
INSTANTIATE_SOFT_FLOAT(Binary64Format)
INSTANTIATE_SOFT_FLOAT(Binary128Format)
