#include "FormatRunOf.h"

#include "numbers/Decades.h"
#include "numbers/MpfrText.h"

#include <cstdlib>
#include <utility>

template <typename Number>
TFormatRunOf<Number>::TFormatRunOf(TFormat format, const TTypedNumber &X,
                                   TFormatNumbers<Number> numbers)
    : TFormatRun(format, static_cast<int>(numbers.Mpfr().precision)), numbers_(std::move(numbers)) {
    x_ = numbers_.Read(X.Normalised());
    if (!x_)
        return;
    noRealRoot_ = *x_ < numbers_.Whole(0);
    if (!noRealRoot_)
        roundedRoot_ = numbers_.Root(*x_);
    Iterate(*numbers_.Read(kToleranceText));
}

// The main window's iteration (GeometricRoot) with one more way to end, the bound, which the
// surveys show no run of ours to take. From row 1 on, P falls while the sides are apart, at least
// by a quarter each step (a half, less what rounding adds) until it lies within a factor of 2 of
// the root, which takes about a step for every factor of 4 in X or 1 / X; then it comes as near as
// the format allows within about log2(precision) steps. The bound allows three times the first and
// the precision twice over for the second.
//
// No run comes back to an earlier pair of sides, so none is watched for. Q is X / P rounded in
// every row, so each P decides the next: f(P) = RN(P + RN(X / P)) / 2, RN the format's rounding to
// nearest, ties to even, at p ≥ 2 bits; the halving is exact and nothing overflows, since for X at
// least the tolerance the values near √X are far from both ends of the range. Let r = √X, a ≤ r ≤ b
// the format's values next to it (a = b = r when r is one), g = b − a, δ = a − (the value below a).
//  1. For P > r, X / P < P, so RN(X / P) ≤ P and f(P) ≤ P; likewise f(P) ≥ P for P < r, and
//     f(r) = r. So a cycle's largest P lies above r and its smallest below.
//  2. For P ≥ r, f(P) ≥ a. With t = X / P: if t ≤ a, where the values lie at most δ apart,
//     P + RN(t) ≥ P + t − δ/2 ≥ 2r − δ/2; if t > a, P + RN(t) ≥ r + a. Either way the sum lies
//     above 2a − δ, the midpoint below 2a, and rounds to 2a or more.
//  3. The smallest P of a cycle follows one above r, since one below r does not fall: by 2, it is
//     a. The largest follows one below r, since one above does not rise: it is f(a). With
//     d = r − a < g and g/a ≤ 1/2, X / a = a + 2d + d²/a < b + 3g/2, so RN(X / a) is at most b + g
//     (the value after b) and a + RN(X / a) ≤ 2b; when b is a power of two, RN(X / a) ≤ b + 2g and
//     a + RN(X / a) ≤ 2b + g, which rounds down to the power of two 2b. So f(a) ≤ b, and a cycle
//     could only be a, b, a: RN(b + RN(X / b)) = 2a, RN(a + RN(X / a)) = 2b, so RN(X / a) ≥ b.
//  4. If RN(X / b) < a: X / b ≤ a − δ/2 and X / a ≥ a + g/2, so a² + ag/2 ≤ X ≤ b(a − δ/2). For
//     δ = g that is empty. For a a power of two, δ = g/2, and X lies from a² + ag/2 to below
//     a² + 3ag/4, where there is no value: above a² they lie ag apart.
//  5. If RN(X / b) ≥ a: b + RN(X / b) ≥ a + b rounds to 2a only as a tie, so RN(X / b) = a, a's
//     last bit is 0 and b's 1. Then RN(X / a) = b + g: b would tie a + b to 2a, and anything more
//     would reach the midpoint above 2b, which rounds away from the odd 2b. In units of g, a = n is
//     even (2^(p−1) ≤ n < 2^p), and X lies from n(n + 3/2) to (n + 1)(n + 1/2); the only whole
//     number there, n(2n + 3)/2, has an odd part of more than p bits, so it is no value of the
//     format, and the values there are whole numbers.
// A test runs every significand of 2 to 14 bits to its end (FormatRunTest).
template <typename Number> void TFormatRunOf<Number>::Iterate(const Number &tolerance) {
    const MpfrNumber exactX = numbers_.Exact(*x_);
    const long binaryExponent =
        mpfr_regular_p(exactX.Get()) ? std::labs(static_cast<long>(mpfr_get_exp(exactX.Get()))) : 0;
    stepBound_ = static_cast<int>(3 * (binaryExponent / 2 + 2) + 2 * Precision() + 64);

    // About a step for every factor of 4 in X or 1 / X, plus a few: reserved at once.
    const std::size_t likelyRows = static_cast<std::size_t>(binaryExponent / 2 + 64);
    p_.reserve(likelyRows);
    q_.reserve(likelyRows);
    // Every operation of the run is in the format's range: held here, it is set once.
    const MpfrExponentRange range(numbers_.Mpfr());
    TSides<Number> sides(*x_, tolerance, numbers_.Whole(1));
    p_.push_back(sides.P());
    q_.push_back(sides.Q());
    if (*x_ < tolerance) {
        ending_ = TEnding::BelowTolerance;
        root_ = numbers_.Whole(0);
        return;
    }
    ending_ = TEnding::Tolerance;
    while (!sides.Ended()) {
        if (steps_ == stepBound_) {
            ending_ = TEnding::StepBound;
            break;
        }
        sides.Next();
        ++steps_;
        p_.push_back(sides.P());
        q_.push_back(sides.Q());
        if (sides.WithinTolerance()) {
            ending_ = TEnding::Tolerance;
        } else if (sides.AtRest()) {
            ending_ = TEnding::AtRest;
        }
    }
    root_ = sides.Mean();
}

template <typename Number> std::string TFormatRunOf<Number>::Text(const Number &value) const {
    return ShortestText(numbers_.Exact(value).Get(), numbers_.Mpfr());
}

template <typename Number> std::string TFormatRunOf<Number>::XText() const {
    return x_ ? Text(*x_) : std::string();
}

template <typename Number> std::string TFormatRunOf<Number>::LargestText() const {
    const MpfrFormat format = numbers_.Mpfr();
    MpfrNumber largest(format.precision);
    {
        const MpfrExponentRange range(format);
        mpfr_set_inf(largest.Get(), 1);
        mpfr_nextbelow(largest.Get());
    }
    return ShortestText(largest.Get(), format);
}

template <typename Number> std::string TFormatRunOf<Number>::RootText() const {
    return root_ ? Text(*root_) : std::string();
}

template <typename Number> std::string TFormatRunOf<Number>::PText(int row) const {
    return Text(P(row));
}

template <typename Number> std::string TFormatRunOf<Number>::QText(int row) const {
    return Text(Q(row));
}

template <typename Number> std::string TFormatRunOf<Number>::DifferenceText(int row) const {
    return Text(P(row) - Q(row));
}

template <typename Number> std::string TFormatRunOf<Number>::ErrorText(int row) const {
    return roundedRoot_ ? Text(P(row) - *roundedRoot_) : std::string();
}

template <typename Number>
std::optional<TCorrectDigits> TFormatRunOf<Number>::Digits(int row) const {
    if (!roundedRoot_ || !(numbers_.Whole(0) < *roundedRoot_))
        return std::nullopt;
    return CorrectDigits(numbers_.Exact(P(row)).Get(), numbers_.Exact(*roundedRoot_).Get());
}

namespace {

// The decades of a magnitude that lies between two normal Extended values with the same decades:
// both are monotone in the magnitude, so its own are theirs, found by the x87's exact way without
// MPFR's logarithms and powers of ten, which would take most of a second for a long run. None
// when the two differ or the magnitude lies beyond the normal Extended values.
std::optional<TDecades> DecadesBetweenExtendeds(mpfr_srcptr magnitude) {
    constexpr mpfr_exp_t kLeastNormal = -16381; // 2^-16382 is 0.5 · 2^-16381
    constexpr mpfr_exp_t kMostNormal = 16384;
    const MpfrWideRange wide;
    MpfrNumber below(64);
    MpfrNumber above(64);
    mpfr_set(below.Get(), magnitude, MPFR_RNDD);
    mpfr_set(above.Get(), magnitude, MPFR_RNDU);
    for (const MpfrNumber *bound : {&below, &above})
        if (!mpfr_regular_p(bound->Get()) || mpfr_get_exp(bound->Get()) < kLeastNormal ||
            mpfr_get_exp(bound->Get()) > kMostNormal)
            return std::nullopt;
    const Extended low = ToExtended(below.Get());
    const Extended high = ToExtended(above.Get());
    const TDecades lowDecades = DecadesOf(low);
    if (low == high)
        return lowDecades;
    const TDecades highDecades = DecadesOf(high);
    if (lowDecades.floor != highDecades.floor || lowDecades.ceil != highDecades.ceil)
        return std::nullopt;
    return ToExtended(magnitude) == low ? lowDecades : highDecades;
}

} // namespace

// The level is log10 of the nearest Extended where the magnitude lies among them: the plot places
// it to a pixel, far coarser than the two roundings.
template <typename Number>
std::optional<TDecades> TFormatRunOf<Number>::DifferenceDecades(int row) const {
    const Number difference = P(row) - Q(row);
    if (difference == numbers_.Whole(0))
        return std::nullopt;
    const MpfrNumber exact = numbers_.Exact(difference);
    {
        MpfrNumber magnitude(mpfr_get_prec(exact.Get()));
        mpfr_abs(magnitude.Get(), exact.Get(), MPFR_RNDN);
        if (const std::optional<TDecades> decades = DecadesBetweenExtendeds(magnitude.Get()))
            return decades;
    }
    return DecadesOf(exact.Get());
}

template <typename Number>
std::string TFormatRunOf<Number>::DifferenceMagnitudeText(int row, int digits) const {
    MpfrNumber magnitude = numbers_.Exact(P(row) - Q(row));
    mpfr_abs(magnitude.Get(), magnitude.Get(), MPFR_RNDN);
    return FormattedText(magnitude.Get(), std::chars_format::general, digits);
}

template <typename Number>
std::optional<TCorrectDigits> TFormatRunOf<Number>::RootDigits(const TTypedNumber &X) const {
    if (!root_)
        return std::nullopt;
    return CorrectDigitsOfSquareRoot(numbers_.Exact(*root_).Get(), X);
}

template <typename Number> std::optional<std::string> TFormatRunOf<Number>::RootUnits() const {
    if (!root_ || !roundedRoot_)
        return std::nullopt;
    return UnitsInTheLastPlace(numbers_.Exact(*roundedRoot_).Get(), numbers_.Exact(*root_).Get(),
                               numbers_.Mpfr());
}

template class TFormatRunOf<SoftBinary32>;
template class TFormatRunOf<SoftBinary64>;
template class TFormatRunOf<Extended>;
template class TFormatRunOf<SoftBinary128>;
template class TFormatRunOf<WideFloat>;
#ifndef EXTENDED_SOFT
// The x87's in software beside the unit's own, for the differential test.
template class TFormatRunOf<SoftExtended>;
#endif
