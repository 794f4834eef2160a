// Random Extended values for tests and surveys, drawn from integers alone: a transcendental
// function would make the draws differ between processors.
#pragma once

#include "numbers/Extended.h"

#include <random>

// A binary exponent uniform over those of `low` to `high` (both positive) and a uniform 64-bit
// significand: about log-uniform. Draws outside [low, high] are drawn again.
Extended LogUniform(std::mt19937_64 &generator, Extended low, Extended high);
