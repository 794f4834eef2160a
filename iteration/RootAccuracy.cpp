#include "RootAccuracy.h"

#include "numbers/Decades.h"
#include "numbers/MpfrText.h"
#include "numbers/WideFloat.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Every number below is exact, each result given the bits it needs, in the wide range.

MpfrNumber Copy(mpfr_srcptr value) {
    MpfrNumber copy(mpfr_get_prec(value));
    mpfr_set(copy.Get(), value, MPFR_RNDN);
    return copy;
}

// The place of the lowest bit a nonzero value can hold.
mpfr_exp_t LowestPlace(mpfr_srcptr value) {
    return mpfr_get_exp(value) - mpfr_get_prec(value);
}

MpfrNumber ExactDifference(mpfr_srcptr a, mpfr_srcptr b) {
    if (mpfr_zero_p(b))
        return Copy(a);
    if (mpfr_zero_p(a)) {
        MpfrNumber negated = Copy(b);
        mpfr_neg(negated.Get(), negated.Get(), MPFR_RNDN);
        return negated;
    }
    const mpfr_exp_t top = std::max(mpfr_get_exp(a), mpfr_get_exp(b)) + 1;
    const mpfr_exp_t bottom = std::min(LowestPlace(a), LowestPlace(b));
    MpfrNumber difference(top - bottom + 1);
    mpfr_sub(difference.Get(), a, b, MPFR_RNDN);
    return difference;
}

MpfrNumber ExactProduct(mpfr_srcptr a, mpfr_srcptr b) {
    MpfrNumber product(mpfr_get_prec(a) + mpfr_get_prec(b));
    mpfr_mul(product.Get(), a, b, MPFR_RNDN);
    return product;
}

// A whole number written in decimal: fewer than 4 bits a digit.
MpfrNumber WholeNumber(const std::string &digits) {
    MpfrNumber number(4 * static_cast<mpfr_prec_t>(digits.size()) + 2);
    mpfr_set_str(number.Get(), digits.c_str(), 10, MPFR_RNDN);
    return number;
}

// A whole number of at least 1, plus or minus 1: a whole number below twice its binade's top.
MpfrNumber PlusOrMinusOne(const MpfrNumber &value, int one) {
    MpfrNumber result(mpfr_get_exp(value.Get()) + 1);
    mpfr_add_si(result.Get(), value.Get(), one, MPFR_RNDN);
    return result;
}

// The largest n ≥ 0 for which `holds` (true up to some n, false after it) is true, 0 where it is
// false already at 0, searched from an estimate that may be off either way.
int LargestHolding(long estimate, const std::function<bool(long)> &holds) {
    long low = std::max(estimate, 0L);
    long high = low + 1;
    if (holds(low)) {
        for (long step = 1; holds(high); step *= 2) {
            low = high;
            high = low + step;
        }
    } else {
        if (low == 0 || !holds(0))
            return 0;
        high = low;
        low = 0;
    }
    while (high - low > 1) {
        const long middle = low + (high - low) / 2;
        (holds(middle) ? low : high) = middle;
    }
    return static_cast<int>(low);
}

// log10 2, worked out once.
double Log10Of2() {
    static const double value = [] {
        MpfrNumber logarithm(53);
        mpfr_set_ui(logarithm.Get(), 2, MPFR_RNDN);
        mpfr_log10(logarithm.Get(), logarithm.Get(), MPFR_RNDN);
        return mpfr_get_d(logarithm.Get(), MPFR_RNDN);
    }();
    return value;
}

// floor(log10(a / b)) for a, b above 0, or one or two below it, to start the exact search from:
// a / b > 2^(ea − eb − 1) for a < 2^ea and b ≥ 2^(eb − 1). From the binary exponents alone, as a
// logarithm from MPFR costs more than the search it saves.
long DecimalDigitsEstimate(mpfr_srcptr a, mpfr_srcptr b) {
    const mpfr_exp_t binary = mpfr_get_exp(a) - mpfr_get_exp(b) - 1;
    return static_cast<long>(std::floor(static_cast<double>(binary) * Log10Of2()));
}

// The value's place among the values of `format` counted from zero, its sign kept: the
// subnormals 1, 2, … in steps of the smallest, then 2^(precision − 1) values in each binade.
MpfrNumber Position(mpfr_srcptr value, const MpfrFormat &format) {
    const mpfr_prec_t precision = format.precision;
    MpfrNumber position(precision + 66);
    if (mpfr_zero_p(value))
        return position;
    const mpfr_exp_t exponent = mpfr_get_exp(value);
    const mpfr_exp_t full = format.FullPrecisionExponent();
    if (format.gradualUnderflow && exponent < full) {
        mpfr_mul_2si(position.Get(), value, 1 - format.emin, MPFR_RNDN);
        mpfr_abs(position.Get(), position.Get(), MPFR_RNDN);
    } else {
        // The binades below, then the significand as a whole number.
        mpfr_set_si(position.Get(), exponent - full, MPFR_RNDN);
        mpfr_mul_2si(position.Get(), position.Get(), precision - 1, MPFR_RNDN);
        MpfrNumber significand(precision);
        mpfr_mul_2si(significand.Get(), value, precision - exponent, MPFR_RNDN);
        mpfr_abs(significand.Get(), significand.Get(), MPFR_RNDN);
        mpfr_add(position.Get(), position.Get(), significand.Get(), MPFR_RNDN);
        // Without subnormals the smallest value, 2^(emin − 1), is the first after zero.
        if (!format.gradualUnderflow) {
            MpfrNumber firstOfABinade(1);
            mpfr_set_si_2exp(firstOfABinade.Get(), 1, precision - 1, MPFR_RNDN);
            mpfr_sub(position.Get(), position.Get(), firstOfABinade.Get(), MPFR_RNDN);
            mpfr_add_si(position.Get(), position.Get(), 1, MPFR_RNDN);
        }
    }
    if (mpfr_signbit(value))
        mpfr_neg(position.Get(), position.Get(), MPFR_RNDN);
    return position;
}

} // namespace

TCorrectDigits CorrectDigits(mpfr_srcptr value, mpfr_srcptr root) {
    const MpfrWideRange range;
    if (mpfr_equal_p(value, root))
        return {true, 0};
    MpfrNumber error = ExactDifference(value, root);
    mpfr_abs(error.Get(), error.Get(), MPFR_RNDN);
    const auto holds = [&](long n) {
        const MpfrNumber scaled = ExactProduct(error.Get(), PowerOfTen(n).Get());
        return mpfr_lessequal_p(scaled.Get(), root) != 0;
    };
    return {false, LargestHolding(DecimalDigitsEstimate(root, error.Get()), holds)};
}

// |root − √X| ≤ √X · 10^−n is (1 − 10^−n)² X ≤ root² ≤ (1 + 10^−n)² X, and with X = D · 10^E,
// times 10^2n: (10^n − 1)² D 10^E ≤ root² 10^2n ≤ (10^n + 1)² D 10^E, all of it exact.
std::optional<TCorrectDigits> CorrectDigitsOfSquareRoot(mpfr_srcptr root, const TTypedNumber &X) {
    const MpfrWideRange range;
    if (X.IsZero())
        return TCorrectDigits{mpfr_zero_p(root) != 0, 0};
    if (X.Negative())
        return std::nullopt;
    if (mpfr_zero_p(root))
        return TCorrectDigits{false, 0};
    // Both sides scaled by 10^|E| on the side that needs it, so that only whole powers remain.
    MpfrNumber square = ExactProduct(root, root);
    MpfrNumber digits = WholeNumber(X.Digits());
    if (X.Exponent() >= 0)
        digits = ExactProduct(digits.Get(), PowerOfTen(X.Exponent()).Get());
    else
        square = ExactProduct(square.Get(), PowerOfTen(-X.Exponent()).Get());
    if (mpfr_equal_p(square.Get(), digits.Get()))
        return TCorrectDigits{true, 0};
    const auto holds = [&](long n) {
        const MpfrNumber power = PowerOfTen(n);
        const MpfrNumber above = PlusOrMinusOne(power, 1);
        const MpfrNumber below = PlusOrMinusOne(power, -1);
        const MpfrNumber middle =
            ExactProduct(square.Get(), ExactProduct(power.Get(), power.Get()).Get());
        const MpfrNumber upper =
            ExactProduct(digits.Get(), ExactProduct(above.Get(), above.Get()).Get());
        const MpfrNumber lower =
            ExactProduct(digits.Get(), ExactProduct(below.Get(), below.Get()).Get());
        return mpfr_lessequal_p(lower.Get(), middle.Get()) &&
               mpfr_lessequal_p(middle.Get(), upper.Get());
    };
    // The estimate from √X to the root's precision and then some.
    const mpfr_prec_t working = mpfr_get_prec(root) + 64;
    WideFloat x(0, working);
    WideFloat::Read(X.Normalised(), working, x);
    MpfrNumber error(working);
    mpfr_sqrt(error.Get(), x.Number().Get(), MPFR_RNDN);
    const MpfrNumber exact = Copy(error.Get());
    mpfr_sub(error.Get(), root, error.Get(), MPFR_RNDN);
    mpfr_abs(error.Get(), error.Get(), MPFR_RNDN);
    const long estimate = mpfr_zero_p(error.Get())
                              ? static_cast<long>(static_cast<double>(working) * Log10Of2())
                              : DecimalDigitsEstimate(exact.Get(), error.Get());
    return TCorrectDigits{false, LargestHolding(estimate, holds)};
}

std::string UnitsInTheLastPlace(mpfr_srcptr from, mpfr_srcptr to, const MpfrFormat &format) {
    const MpfrWideRange range;
    const MpfrNumber start = Position(from, format);
    const MpfrNumber end = Position(to, format);
    MpfrNumber steps(format.precision + 68);
    mpfr_sub(steps.Get(), end.Get(), start.Get(), MPFR_RNDN);
    return FormattedText(steps.Get(), std::chars_format::fixed, 0);
}
