// Random Extended values for tests and surveys, drawn from integers alone: a transcendental
// function would make the draws differ between processors.
#pragma once

#include "numbers/Extended.h"

#include <cstdint>
#include <random>

// A binary exponent uniform over those of `low` to `high` (both positive) and a uniform 64-bit
// significand: about log-uniform. Draws outside [low, high] are drawn again.
Extended LogUniform(std::mt19937_64 &generator, Extended low, Extended high);

// significand × 2^exponent rounded to the nearest Extended (ties to even): fewer bits among the
// subnormals, 0 below them, an infinity beyond the largest.
Extended TimesPowerOfTwo(std::uint64_t significand, int exponent);
