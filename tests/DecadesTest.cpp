// Powers of ten settled exactly: the decade of a magnitude at 10^k and one unit either side of
// it for every k of the range, and a · 10^n against b where the rounded product is b itself.
// The expectations come from exact rational arithmetic, never from a logarithm.
#include "numbers/Decades.h"
#include "numbers/NumberText.h"
#include "tests/support/ExactValue.h"
#include "tests/support/ExtendedDraws.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace {

constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

Extended NearestToPowerOfTen(int k) {
    Extended value = 0;
    EXPECT_TRUE(TryStrToFloat("1e" + std::to_string(k), value, "."));
    return value;
}

// The decades of |x| worked out from its exact value: 10^k ≤ |x| < 10^(k+1) for the floor.
struct TExactDecades {
    int floor;
    int ceil;
};

TExactDecades ExactDecades(Extended x, int near) {
    const ExactValue magnitude = ExactMagnitude(x);
    int floor = near + 1;
    while (Compare(Scaled(1, 0, floor), magnitude) > 0)
        --floor;
    int ceil = floor;
    while (Compare(Scaled(1, 0, ceil), magnitude) < 0)
        ++ceil;
    return {floor, ceil};
}

// From the smallest power of ten that an Extended comes near (10^-4950, a subnormal of a few
// bits) to the largest below the top of the range.
TEST(Decades, AtEveryPowerOfTenAndOneUnitEitherSide) {
    int checked = 0;
    for (int k = -4950; k <= 4932; ++k) {
        const Extended nearest = NearestToPowerOfTen(k);
        ASSERT_TRUE(IsNearestExtended(Scaled(1, 0, k), nearest)) << "10^" << k;
        for (const Extended x :
             {NextAfter(nearest, Extended(0)), nearest, NextAfter(nearest, kInfinity)}) {
            const TExactDecades expected = ExactDecades(x, k);
            for (const Extended value : {x, -x}) {
                EXPECT_EQ(FloorDecade(value), expected.floor) << "x = " << x << " near 10^" << k;
                EXPECT_EQ(CeilDecade(value), expected.ceil) << "x = " << x << " near 10^" << k;
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3 * 9883);
}

TEST(Decades, ExactPowersAreTheirOwnFloorAndCeiling) {
    for (int n = 0; n <= 27; ++n) {
        ASSERT_EQ(Compare(ExactMagnitude(ExactPowerOfTen(n)), Scaled(1, 0, n)), 0) << n;
        EXPECT_EQ(FloorDecade(ExactPowerOfTen(n)), n);
        EXPECT_EQ(CeilDecade(ExactPowerOfTen(n)), n);
    }
}

TEST(Decades, TheEndsOfTheRange) {
    const Extended largest = std::numeric_limits<Extended>::max();
    EXPECT_EQ(FloorDecade(largest), 4932);
    EXPECT_EQ(CeilDecade(largest), 4933);
    const Extended smallest = std::numeric_limits<Extended>::denorm_min();
    EXPECT_EQ(FloorDecade(smallest), -4951);
    EXPECT_EQ(CeilDecade(smallest), -4950);
}

// a · 10^n > b, where b is the rounded product itself: the rounding may have gone up or down,
// and only the exact product tells. Then b one unit either side of it.
TEST(TimesPowerOfTenExceeds, AgreesWithTheExactProduct) {
    std::mt19937_64 draws(2026);
    int roundedToB = 0;
    for (int i = 0; i < 20000; ++i) {
        const int n = static_cast<int>(draws() % 28);
        // A 64-bit significand over a range of magnitudes, subnormals included.
        const int exponent = static_cast<int>(draws() % 32000) - 16440 - 63;
        const Extended a = TimesPowerOfTwo(draws() | (std::uint64_t{1} << 63), exponent);
        const Extended product = a * ExactPowerOfTen(n);
        if (a == 0 || !IsFinite(product))
            continue;
        const ExactValue exact = ExactMagnitude(a) * Scaled(1, 0, n);
        for (const Extended b :
             {NextAfter(product, Extended(0)), product, NextAfter(product, kInfinity)}) {
            const bool expected = Compare(exact, ExactMagnitude(b)) > 0;
            EXPECT_EQ(TimesPowerOfTenExceeds(a, n, b), expected)
                << "a = " << a << ", n = " << n << ", b = " << b;
        }
        roundedToB += Compare(exact, ExactMagnitude(product)) != 0;
    }
    EXPECT_GT(roundedToB, 10000) << "most products should be inexact";
}

TEST(TimesPowerOfTenExceeds, ZeroOnEitherSide) {
    EXPECT_FALSE(TimesPowerOfTenExceeds(0, 5, 1));
    EXPECT_FALSE(TimesPowerOfTenExceeds(0, 5, 0));
    EXPECT_TRUE(TimesPowerOfTenExceeds(std::numeric_limits<Extended>::denorm_min(), 0, 0));
}

} // namespace
