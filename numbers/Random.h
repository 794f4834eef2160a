// The program's one random generator: it starts from the same state at every launch and the
// program never reseeds it, so every launch draws the same sequence.
#pragma once

#include <cstdint>

// A whole number from 0 to range - 1, each equally likely. A range below 1 has no such number
// and throws std::invalid_argument without advancing the generator.
std::int32_t Random(std::int32_t range);

// The generator's whole state. Only tests read or set it, to replay draws or to leave the
// sequence as they found it.
std::uint64_t RandSeed();
void SetRandSeed(std::uint64_t state);
