// The root iteration: known roots and counts, the course of the sides, and properties over the
// whole finite range of Extended.
#include "iteration/GeometricRoot.h"
#include "numbers/ExtendedMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks the root iteration from three sides: tables of exact roots and counts, the pairs of sides
// one replacement after another, and a seeded sweep over random values. GeometricRoot returns the
// root and hands back its count through a reference, while TRectangleSequence shows the sides P
// and Q after each Next until Ended. The sweep runs both on the same x, since the final sides tell
// which way the iteration ended and so how exact the root has to be.
constexpr Extended kMax = std::numeric_limits<Extended>::max();

std::string Digits(Extended value, int precision) {
    char buffer[64];
    const auto end =
        ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
    // The string is cut at end.ptr, so the buffer needs no terminating zero. The longest request
    // here, 26 places, takes at most 35 characters with sign, point and an exponent such as
    // e+4932.
    return std::string(buffer, end.ptr);
}

// How many representable values lie between a and b (both of one sign).
std::int64_t UlpDistance(Extended a, Extended b) {
    std::int64_t steps = 0;
    // The cap stops the walk when the values lie far apart or one is not a number, so a result of
    // 1000 means "at least 1000". Equal values give 0, neighbours 1.
    while (a != b && steps < 1000) {
        a = NextAfter(a, b);
        ++steps;
    }
    return steps;
}

struct RootCase {
    const char *name;
    Extended x;
    std::int32_t count;
    Extended root;
};

// Lets GoogleTest print a failing case by its name instead of by its raw bytes.
std::ostream &operator<<(std::ostream &out, const RootCase &c) {
    return out << c.name;
}

class KnownRoots : public testing::TestWithParam<RootCase> {};

TEST_P(KnownRoots, GiveTheirCountAndRootToTheLastBit) {
    const RootCase &c = GetParam();
    // No case expects -1, so a count that was never written cannot pass for the 0 that many cases
    // expect.
    std::int32_t count = -1;
    const Extended root = GeometricRoot(c.x, count);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(root, c.root) << Digits(root, 20) << " instead of " << Digits(c.root, 20);
    // Needs its own check because -0.0 compares equal to 0, so the comparison above would let a
    // negative zero through.
    EXPECT_FALSE(SignBit(root)) << "a root is never negative zero";
}

// Roots are given to 21 significant digits, which single out one Extended value.
INSTANTIATE_TEST_SUITE_P(
    GeometricRoot, KnownRoots,
    testing::Values(RootCase{"one_needs_no_replacement", 1, 0, 1},
                    RootCase{"next_above_one_already_square", NextAfter(1.0L, 2.0L), 0, 1},
                    RootCase{"four_exactly_two", 4, 6, 2},
                    RootCase{"quarter_exactly_half", 0.25L, 6, 0.5L},
                    RootCase{"nine_exact_though_sides_still_differ", 9, 6, 3},
                    RootCase{"hundred", 100, 8, 10},
                    RootCase{"sides_meet_exactly_at_128", 16384, 12, 128},
                    RootCase{"two_correctly_rounded", 2, 5, 1.41421356237309504876L},
                    RootCase{"three_correctly_rounded", 3, 5, 1.73205080756887729357L},
                    RootCase{"ten_correctly_rounded", 10, 6, 3.16227766016837933197L},
                    RootCase{"n12345_correctly_rounded", 12345, 12, 111.108055513540511246L},
                    RootCase{"fourteen_one_ulp_below", 14, 7, 3.74165738677394138544L},
                    RootCase{"hundredth_one_ulp_below", 0.01L, 8, 0.0999999999999999999946L},
                    RootCase{"ten_to_minus_10", 1e-10L, 21, 9.99999999999999999995e-6L},
                    RootCase{"tolerance_itself_runs", Tolerance, 32, 3.16227766016837933197e-9L},
                    RootCase{"ten_to_20", 1e20L, 38, 1e10L},
                    RootCase{"near_top_of_range", 1e4932L, 8197, 9.99999999999999999995e2465L},
                    RootCase{"next_below_tolerance", NextAfter(Tolerance, 0.0L), 0, 0},
                    RootCase{"zero", 0.0L, 0, 0}, RootCase{"negative_zero", -0.0L, 0, 0},
                    RootCase{"negative", -4, 0, 0}, RootCase{"tiny_negative", -1e-20L, 0, 0},
                    RootCase{"most_negative", -kMax, 0, 0},
                    // The sides come to rest one unit apart, one on either side of the root: the
                    // replacement that changes neither side ends the iteration and is counted.
                    RootCase{"n20000_sides_at_rest", 20000, 13, 141.421356237309504889L}),
    [](const testing::TestParamInfo<RootCase> &info) { return std::string(info.param.name); });

TEST(GeometricRoot, ToleranceIsTheExtendedNearestTo1eMinus17) {
    // With 19 places or fewer the value would round to 1 followed by zeros, e-17; 26 places show
    // that it lies just below.
    EXPECT_EQ(Digits(Tolerance, 26), "9.99999999999999999997135886e-18");
}

TEST(GeometricRoot, LargestExtendedEndsWithinOneUlpOfTheRoot) {
    std::int32_t count = 0;
    const Extended root = GeometricRoot(kMax, count);
    // Far from the root each replacement roughly halves the larger side. From about 2^16384 down
    // to the root near 2^8192 that takes some 8192 replacements, and the last few close the
    // remaining gap.
    EXPECT_EQ(count, 8198);
    EXPECT_LE(UlpDistance(root, SquareRoot(kMax)), 1);
}

TEST(GeometricRoot, CountsFarFromOne) {
    const struct {
        Extended x;
        // 1e300 is about 2^996.6 and its root about 2^498.3, hence some 498 halvings and a few
        // replacements more.
        std::int32_t count;
    } cases[] = {{1e300L, 503}, {NextAfter(Tolerance, 1.0L), 32}};
    for (const auto &c : cases) {
        std::int32_t count = 0;
        GeometricRoot(c.x, count);
        EXPECT_EQ(count, c.count) << Digits(c.x, 20);
    }
}

TEST(RectangleSequence, SidesForFourFollowTheMeanAndTheQuotient) {
    struct Pair {
        Extended p, q;
    };
    // The first pair is 1 and x; after that P is the mean of the old sides and Q is x divided by
    // the new P: (1 + 4) / 2 = 2.5, then 4 / 2.5 = 1.6. The sixth pair still differs by about
    // 4.3e-15, more than Tolerance, so a sixth replacement follows.
    const std::vector<Pair> expected = {
        {1, 4},
        {2.5L, 1.60000000000000000002L},
        {2.04999999999999999996L, 1.95121951219512195126L},
        {2.00060975609756097572L, 1.99939042974702834495L},
        {2.00000009292229466028L, 1.99999990707770965701L},
        {2.00000000000000215865L, 1.99999999999999784135L},
        {2, 2},
    };
    TRectangleSequence sides(4);
    for (std::size_t step = 0; step < expected.size(); ++step) {
        SCOPED_TRACE("replacement " + std::to_string(step));
        EXPECT_EQ(sides.P(), expected[step].p);
        EXPECT_EQ(sides.Q(), expected[step].q);
        EXPECT_EQ(sides.Ended(), step + 1 == expected.size());
        if (!sides.Ended())
            sides.Next();
    }
}

TEST(RectangleSequence, EndsAtOnceBelowTheTolerance) {
    // These must end before any replacement. With x = -1 the first mean would be 0 and the
    // quotient a division by zero; with x = -3 the sides would go from 1, -3 to -1, 3 and back
    // without end.
    for (const Extended x :
         std::initializer_list<Extended>{0.0L, -0.0L, -1.0L, -3.0L, -4.0L, -1e-20L, -kMax,
                                         NextAfter(Tolerance, 0.0L), 1e-18L}) {
        EXPECT_TRUE(TRectangleSequence(x).Ended()) << Digits(x, 20);
    }
    // The bound itself still runs: only values strictly below Tolerance end at once.
    EXPECT_FALSE(TRectangleSequence(Tolerance).Ended());
}

// X spread over the whole finite range: random exponents and significands, both signs.
std::vector<Extended> RandomFiniteValues(std::size_t n) {
    // The fixed seed repeats the same values from run to run, so a failure can be reproduced.
    std::mt19937_64 generator(20261216);
    std::vector<Extended> values;
    values.reserve(n);
    // These are the lowest and highest exponents of normal Extended values; with a fraction from 1
    // up to 2 they span the normal range without overflow.
    std::uniform_int_distribution<int> exponent(-16382, 16383);
    std::uniform_real_distribution<long double> fraction(1.0L, 2.0L);
    while (values.size() < n) {
        const Extended x = std::ldexp(fraction(generator), exponent(generator));
        // Every eighth value, at index 7, 15 and so on, is made negative.
        values.push_back(values.size() % 8 == 7 ? -x : x);
    }
    return values;
}

// 20 000 values; PROPERTY_VALUES sets another count (the arm64 suite under emulation takes fewer).
std::size_t PropertyValueCount() {
    const char *count = std::getenv("PROPERTY_VALUES");
    return count != nullptr ? static_cast<std::size_t>(std::atoll(count)) : 20000;
}

TEST(GeometricRootProperty, EndsForEveryXAndMatchesTheRootWhereTheToleranceEndedIt) {
    std::int32_t maxCount = 0;
    // The largest finite x lies farthest from its root, so its count serves as the upper bound for
    // every drawn value. At the low end, Tolerance needs only 32.
    GeometricRoot(kMax, maxCount);
    for (const Extended x : RandomFiniteValues(PropertyValueCount())) {
        SCOPED_TRACE(Digits(x, 20));
        std::int32_t count = -1;
        const Extended root = GeometricRoot(x, count);
        ASSERT_GE(count, 0);
        ASSERT_LE(count, maxCount);
        if (x < Tolerance) {
            ASSERT_EQ(count, 0);
            ASSERT_EQ(root, 0);
            continue;
        }
        // GeometricRoot does not hand back its final sides, so the sequence is run again for the
        // same x to get them.
        TRectangleSequence sides(x);
        while (!sides.Ended())
            sides.Next();

        const Extended exact = Sqrt(x);
        const bool endedByTolerance = !(Abs(sides.P() - sides.Q()) > Tolerance);
        // Above 16384 the root exceeds 128, where neighbouring values lie 2^-56, about 1.4e-17,
        // apart. That is more than Tolerance, so sides within it must be equal, and the root is
        // required to be exact.
        if (endedByTolerance && x > 16384) {
            ASSERT_EQ(root, exact);
        } else if (!endedByTolerance) {
            // At rest: the sides are the two neighbours of the root, one on either side.
            ASSERT_GT(x, 16384);
            ASSERT_EQ(NextAfter(sides.P(), sides.Q()), sides.Q());
            // The first test is false when one side equals the root and the other lies above it,
            // so equality is allowed separately.
            ASSERT_TRUE((sides.P() < exact) != (sides.Q() < exact) || sides.P() == exact ||
                        sides.Q() == exact);
            ASSERT_LE(UlpDistance(root, exact), 1);
        } else if (x >= 1e-12L) {
            // Tolerance is an absolute gap, but values near a root of 1e-6 lie only about 1e-25
            // apart, so for still smaller x the sides may stop many units apart. Below 1e-12 only
            // the count is checked.
            ASSERT_LE(UlpDistance(root, exact), 1);
        }
    }
}

} // namespace
