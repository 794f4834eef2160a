#include "Random.h"

#include <stdexcept>

namespace {

// A PCG32 generator (64-bit linear congruential state, permuted 32-bit output), written out here
// so that the sequence is the same with every compiler and standard library.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = (54ULL << 1) | 1;

constexpr std::uint64_t Step(std::uint64_t state) {
    return state * kMultiplier + kIncrement;
}

constexpr std::uint32_t Output(std::uint64_t state) {
    const auto xorshifted = static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27);
    const auto rotation = static_cast<std::uint32_t>(state >> 59);
    return (xorshifted >> rotation) | (xorshifted << ((32 - rotation) & 31));
}

// The generator's customary seeding, from the fixed seed 42.
constexpr std::uint64_t StartState() {
    return Step(Step(0) + 42);
}

std::uint64_t state = StartState();

std::uint32_t NextWord() {
    const std::uint64_t old = state;
    state = Step(old);
    return Output(old);
}

} // namespace

// Lemire's multiply-and-shift with rejection: the high word of word * range is the draw, and the
// words whose low part falls below 2^32 mod range are drawn again, so that every result has
// exactly the same number of words mapping to it.
std::int32_t Random(std::int32_t range) {
    if (range < 1)
        throw std::invalid_argument("Random needs a range of at least 1");
    const auto bound = static_cast<std::uint32_t>(range);
    std::uint64_t product = std::uint64_t{NextWord()} * bound;
    if (static_cast<std::uint32_t>(product) < bound) {
        const std::uint32_t threshold = (0U - bound) % bound;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = std::uint64_t{NextWord()} * bound;
    }
    return static_cast<std::int32_t>(product >> 32);
}

std::uint64_t RandSeed() {
    return state;
}

void SetRandSeed(std::uint64_t newState) {
    state = newState;
}
