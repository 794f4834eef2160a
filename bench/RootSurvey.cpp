// A survey of the root iteration over the whole finite Extended range: X drawn as random bit
// patterns, log-uniformly, and log-uniformly where the tolerance decides the last steps. Prints
// the counts, how each iteration ended and how far each root lies from the correctly rounded
// one, and fails when a property of the iteration does not hold.
//   root-survey [X per kind of draw, default 400000] [seed]
#include "CountArgument.h"
#include "iteration/GeometricRoot.h"
#include "numbers/Decades.h"
#include "numbers/FloatingPointUnit.h"
#include "tests/support/ExtendedDraws.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>

namespace {

constexpr Extended kMax = std::numeric_limits<Extended>::max();
constexpr Extended kTrueMin = std::numeric_limits<Extended>::denorm_min();
// Where the spacing of Extended numbers near the root first exceeds the tolerance.
constexpr Extended kReachOfTolerance = 16384;
// From here up a root ended by the tolerance lies within one unit of the correctly rounded one.
constexpr Extended kOneUlpFrom = 1e-12L;

// The 80-bit layout: 64-bit significand with its integer bit, then sign and 15-bit exponent.
Extended FromBits(std::uint64_t significand, unsigned exponentField, bool negative) {
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    const auto top = static_cast<std::uint16_t>(exponentField | (negative ? 0x8000u : 0u));
    std::memcpy(bytes + 8, &top, 2);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The position of a non-negative finite value in the ordered list of all Extended values, so
// that the distance of two values in units in the last place is the difference of positions.
unsigned __int128 Position(Extended value) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand;
    std::uint16_t top;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&top, bytes + 8, 2);
    const unsigned exponentField = top & 0x7fffu;
    const std::uint64_t fraction = significand & ~(std::uint64_t{1} << 63);
    return (static_cast<unsigned __int128>(exponentField) << 63) + fraction;
}

std::uint64_t UlpDistance(Extended a, Extended b) {
    const unsigned __int128 pa = Position(a);
    const unsigned __int128 pb = Position(b);
    return static_cast<std::uint64_t>(pa > pb ? pa - pb : pb - pa);
}

class Draws {
public:
    explicit Draws(std::uint64_t seed) : generator_(seed) {}

    // Any finite Extended: random sign, exponent field (0 for the subnormals) and significand,
    // with the integer bit set exactly for the normal numbers.
    Extended BitPattern() {
        const std::uint64_t bits = generator_();
        const auto exponentField =
            static_cast<unsigned>(std::uniform_int_distribution<unsigned>(0, 0x7ffe)(generator_));
        const bool negative = (generator_() & 1) != 0;
        const std::uint64_t integerBit = exponentField == 0 ? 0 : std::uint64_t{1} << 63;
        return FromBits((bits & ~(std::uint64_t{1} << 63)) | integerBit, exponentField, negative);
    }

    Extended LogUniform(Extended low, Extended high) { return ::LogUniform(generator_, low, high); }

private:
    std::mt19937_64 generator_;
};

// The range of X that a result is filed under: its decade below the reach of the tolerance, bands
// of 500 decades above it.
int RangeOf(Extended x) {
    const int decade = FloorDecade(x);
    if (x <= kReachOfTolerance)
        return decade;
    return 5 + decade / 500 * 500;
}

std::string RangeName(int range) {
    char text[64];
    if (range <= 4)
        std::snprintf(text, sizeof text, "[1e%d, 1e%d)", range, range + 1);
    else if (range == 5)
        std::snprintf(text, sizeof text, "(16384, 1e500)");
    else
        std::snprintf(text, sizeof text, "[1e%d, 1e%d)", range - 5, range - 5 + 500);
    return text;
}

struct RangeFigures {
    std::uint64_t samples = 0;
    std::uint64_t atRest = 0;
    std::uint64_t largestUlps = 0;
    Extended worstX = 0;
};

struct Survey {
    std::uint64_t samples = 0;
    std::uint64_t belowTolerance = 0;
    std::int32_t largestCount = 0;
    Extended largestCountX = 0;
    std::map<int, RangeFigures> ranges;
    std::array<std::uint64_t, 12> countBins{};
    std::uint64_t failures = 0;
};

constexpr std::array<std::int32_t, 12> kCountBinTops = {0,    5,    10,   50,   100,  500,
                                                        1000, 2000, 4000, 6000, 8000, 8198};

void Fail(Survey &survey, const char *what, Extended x) {
    if (++survey.failures <= 20)
        std::printf("FAILED: %s for X = %.21Lg (%La)\n", what, static_cast<long double>(x),
                    static_cast<long double>(x));
}

void Record(Survey &survey, Extended x, std::int32_t largestPossibleCount) {
    ++survey.samples;
    std::int32_t count = -1;
    const Extended root = GeometricRoot(x, count);

    const auto bin = std::lower_bound(kCountBinTops.begin(), kCountBinTops.end(), count);
    if (bin == kCountBinTops.end())
        Fail(survey, "count beyond every bin", x);
    else
        ++survey.countBins[static_cast<std::size_t>(bin - kCountBinTops.begin())];
    if (count > survey.largestCount) {
        survey.largestCount = count;
        survey.largestCountX = x;
    }
    if (count > largestPossibleCount)
        Fail(survey, "more replacements than for the largest Extended", x);

    if (x < Tolerance) {
        ++survey.belowTolerance;
        if (count != 0 || root != 0 || SignBit(root))
            Fail(survey, "not +0 with a count of 0 below the tolerance", x);
        return;
    }

    TRectangleSequence sides(x);
    std::int32_t rectangles = 0;
    for (; !sides.Ended(); sides.Next())
        ++rectangles;
    if (rectangles != count)
        Fail(survey, "the picture's sequence differs in length from the count", x);

    const Extended exact = SquareRoot(x);
    const std::uint64_t ulps = UlpDistance(root, exact);
    const bool endedByTolerance = !(Abs(sides.P() - sides.Q()) > Tolerance);
    RangeFigures &figures = survey.ranges[RangeOf(x)];
    ++figures.samples;
    if (ulps > figures.largestUlps) {
        figures.largestUlps = ulps;
        figures.worstX = x;
    }
    if (!endedByTolerance) {
        ++figures.atRest;
        if (x <= kReachOfTolerance)
            Fail(survey, "sides at rest below the reach of the tolerance", x);
        // At rest the sides are the two neighbours of the root, so one of them is its correct
        // rounding, and P is the one with the even significand.
        if (NextAfter(sides.P(), sides.Q()) != sides.Q() ||
            (exact != sides.P() && exact != sides.Q()) || (Position(sides.P()) & 1) != 0)
            Fail(survey, "sides at rest are not the even and odd neighbours of the root", x);
    } else if (x > kReachOfTolerance && root != exact) {
        Fail(survey, "ended by the tolerance above 16384 but not the correctly rounded root", x);
    } else if (x >= kOneUlpFrom && ulps > 1) {
        Fail(survey, "more than one unit in the last place from the correctly rounded root", x);
    }
}

void Print(const Survey &survey, double seconds) {
    std::printf("\n%llu X in %.1f s; %llu below the tolerance (count 0, root +0)\n",
                static_cast<unsigned long long>(survey.samples), seconds,
                static_cast<unsigned long long>(survey.belowTolerance));
    std::printf("largest count %d, for X = %.21Lg\n", survey.largestCount,
                static_cast<long double>(survey.largestCountX));

    std::printf("\ncounts:\n");
    std::int32_t low = 0;
    for (std::size_t i = 0; i < kCountBinTops.size(); ++i) {
        std::printf("  %5d .. %-5d %10llu\n", low, kCountBinTops[i],
                    static_cast<unsigned long long>(survey.countBins[i]));
        low = kCountBinTops[i] + 1;
    }

    std::printf("\nby range of X (from the tolerance up): samples, ended at rest, largest distance "
                "from the correctly rounded root in units in the last place, and where\n");
    for (const auto &[range, figures] : survey.ranges) {
        std::printf("  %-18s %9llu %9llu %4llu ulp", RangeName(range).c_str(),
                    static_cast<unsigned long long>(figures.samples),
                    static_cast<unsigned long long>(figures.atRest),
                    static_cast<unsigned long long>(figures.largestUlps));
        if (figures.largestUlps > 0)
            std::printf("  X = %.21Lg", static_cast<long double>(figures.worstX));
        std::printf("\n");
    }
    std::printf("\n%llu failures\n", static_cast<unsigned long long>(survey.failures));
}

} // namespace

int main(int argc, char **argv) {
    std::uint64_t perKind = 400'000;
    std::uint64_t seed = 20261216;
    if (argc > 3 || (argc > 1 && !ReadCount(argv[1], perKind)) ||
        (argc > 2 && !ReadCount(argv[2], seed))) {
        std::fprintf(stderr, "usage: root-survey [X-PER-KIND (400000)] [SEED (20261216)]\n");
        return 2;
    }
    InitFloatingPointUnit();

    std::int32_t largestPossibleCount = 0;
    GeometricRoot(kMax, largestPossibleCount);
    std::printf("count for the largest Extended: %d\n", largestPossibleCount);

    Draws draws(seed);
    Survey survey;
    const auto start = std::chrono::steady_clock::now();
    // The edges themselves, then the three kinds of draw.
    for (const Extended x : {kMax, kTrueMin, Tolerance, NextAfter(Tolerance, 0.0L),
                             kReachOfTolerance, NextAfter(kReachOfTolerance, kMax)})
        Record(survey, x, largestPossibleCount);
    for (std::uint64_t i = 0; i < perKind; ++i) {
        Record(survey, draws.BitPattern(), largestPossibleCount);
        Record(survey, draws.LogUniform(kTrueMin, kMax), largestPossibleCount);
        Record(survey, draws.LogUniform(Tolerance, 0x1p30L), largestPossibleCount);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    Print(survey, elapsed.count());
    return survey.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
