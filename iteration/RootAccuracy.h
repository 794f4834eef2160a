// How near a root comes: the significant digits it has right, found by exact comparisons with
// powers of ten, and its distance from another value counted in the values of its format.
#pragma once

#include "iteration/TypedNumber.h"
#include "numbers/Mpfr.h"

#include <optional>
#include <string>

// How many significant digits of a root a value has right: a whole number, or all of them where
// the value is the root itself.
struct TCorrectDigits {
    bool all = false;
    int count = 0;

    bool operator==(const TCorrectDigits &) const = default;
};

// How many significant digits of `root` (above 0) `value` has right: the largest n ≥ 0 with
// |value − root| · 10^n ≤ root (0 where there is none), all where the two are equal.
TCorrectDigits CorrectDigits(mpfr_srcptr value, mpfr_srcptr root);

// The same for `root` (finite, not negative) against √X of the typed number exactly: all where
// root² = X. None for a negative X, whose root is not a number.
std::optional<TCorrectDigits> CorrectDigitsOfSquareRoot(mpfr_srcptr root, const TTypedNumber &X);

// The steps from `from` to `to` through the values of `format` (both finite values of it), in
// decimal with a minus sign where `to` lies below: "0", "1", "-1", …; across zero, both zeros
// count as one value.
std::string UnitsInTheLastPlace(mpfr_srcptr from, mpfr_srcptr to, const MpfrFormat &format);
