// Exact rational numbers, for telling whether an Extended is the one nearest to a decimal number
// without trusting any conversion routine.
#pragma once

#include "numbers/Extended.h"

#include <gmpxx.h>

#include <cstdint>

using ExactValue = mpq_class;

// n × 2^binaryExponent × 10^decimalExponent.
ExactValue Scaled(std::uint64_t n, std::int64_t binaryExponent, std::int64_t decimalExponent = 0);

// -1, 0 or 1.
int Compare(const ExactValue &a, const ExactValue &b);

// |value| exactly; `value` must be finite.
ExactValue ExactMagnitude(Extended value);

// The smallest magnitude that no longer rounds to an Extended but to infinity: the midpoint
// between the largest Extended and 2^16384, a tie that goes to the even infinity.
ExactValue OverflowThreshold();

// True when `magnitude` (finite, not negative) is the Extended nearest to `decimal`, a tie going
// to the one with the even significand.
bool IsNearestExtended(const ExactValue &decimal, Extended magnitude);
