// Tests of the program's random generator and of rounding to whole numbers.
#include "numbers/ExtendedMath.h"
#include "numbers/Random.h"
#include "numbers/Rounding.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The generator's state before any test ran: what every launch of a program starts from.
std::uint64_t launchState;

// ---- Round -------------------------------------------------------------------------------

struct RoundCase {
    const char *what;
    Extended value;
    std::int64_t expected;
};

class RoundTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundTest, GoesToNearestAndTiesToEven) {
    EXPECT_EQ(Round(GetParam().value), GetParam().expected) << GetParam().what;
}

constexpr Extended kTwo63 = 0x1p63L;
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTest,
    testing::Values(RoundCase{"tie between 256 and 257 goes to the even 256", 256.5L, 256},
                    RoundCase{"tie between 255 and 256 goes up to the even 256", 255.5L, 256},
                    RoundCase{"a quarter goes down", 128.25L, 128},
                    RoundCase{"three quarters go up", 128.75L, 129},
                    RoundCase{"one half goes to zero", 0.5L, 0},
                    RoundCase{"just above one half goes to one", 0.5L + 0x1p-64L, 1},
                    RoundCase{"just below one half goes to zero", 0.5L - 0x1p-65L, 0},
                    RoundCase{"negative tie goes to the even -2", -2.5L, -2},
                    RoundCase{"negative tie goes to the even -2 from below", -1.5L, -2},
                    RoundCase{"negative half goes to zero", -0.5L, 0},
                    RoundCase{"negative zero is zero", -0.0L, 0},
                    RoundCase{"a whole number stays", -1234567.0L, -1234567},
                    RoundCase{"the largest 64-bit integer stays", kTwo63 - 1, kMax64},
                    RoundCase{"a tie below 2^63 - 1 goes to the even neighbour", kTwo63 - 1.5L,
                              kMax64 - 1},
                    RoundCase{"the smallest 64-bit integer stays", -kTwo63, kMin64},
                    RoundCase{"a tie above -2^63 goes to the even -2^63", -kTwo63 + 0.5L, kMin64}),
    [](const testing::TestParamInfo<RoundCase> &info) { return std::to_string(info.index); });

// Round must not depend on the rounding the unit happens to be set to.
TEST(Round, IgnoresTheUnitsRoundingDirection) {
    const int saved = std::fegetround();
    for (const int direction : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(direction), 0);
        EXPECT_EQ(Round(256.5L), 256) << "direction " << direction;
        EXPECT_EQ(Round(255.5L), 256) << "direction " << direction;
        EXPECT_EQ(Round(-2.5L), -2) << "direction " << direction;
        EXPECT_EQ(Round(-3.75L), -4) << "direction " << direction;
    }
    std::fesetround(saved);
}

TEST(Round, OutsideThe64BitRangeOrNaNIsAnInvalidOperation) {
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const std::array<Extended, 8> invalid = {std::numeric_limits<Extended>::quiet_NaN(),
                                             inf,
                                             -inf,
                                             kTwo63,
                                             kTwo63 - 0.5L, // a tie that goes up to the even 2^63
                                             -kTwo63 - 1,
                                             std::numeric_limits<Extended>::max(),
                                             -std::numeric_limits<Extended>::max()};
    for (const Extended value : invalid)
        EXPECT_THROW(Round(value), EInvalidOp) << static_cast<double>(value);
}

// ---- Random ------------------------------------------------------------------------------

// Starts every test from the launch state and leaves the generator as it found it.
class RandomTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = RandSeed();
        SetRandSeed(launchState);
    }
    void TearDown() override { SetRandSeed(saved_); }

    static std::vector<std::int32_t> Draw(std::int32_t range, int count) {
        std::vector<std::int32_t> draws;
        for (int i = 0; i < count; ++i)
            draws.push_back(Random(range));
        return draws;
    }

private:
    std::uint64_t saved_ = 0;
};

TEST_F(RandomTest, StaysWithinTheRange) {
    for (const std::int32_t range : {1, 2, 127, 1000, std::numeric_limits<std::int32_t>::max()}) {
        for (const std::int32_t draw : Draw(range, 5000)) {
            ASSERT_GE(draw, 0) << "range " << range;
            ASSERT_LT(draw, range) << "range " << range;
        }
    }
}

// Pearson's chi-square over the 127 values the picture draws from; with 126 degrees of freedom
// a sound generator exceeds 181 once in a thousand sequences. The sequence is fixed, so the
// outcome is too.
TEST_F(RandomTest, DrawsEveryValueOfTheRangeEquallyOften) {
    constexpr int kRange = 127;
    constexpr int kPerValue = 200;
    std::array<int, kRange> hits{};
    for (const std::int32_t draw : Draw(kRange, kRange * kPerValue))
        ++hits[draw];
    double chiSquare = 0;
    for (const int h : hits)
        chiSquare += double(h - kPerValue) * (h - kPerValue) / kPerValue;
    EXPECT_LT(chiSquare, 181.0);
    for (int value = 0; value < kRange; ++value)
        EXPECT_GT(hits[value], 0) << value;
}

// With a range of 1.5 * 2^30 a 32-bit word cannot be shared out evenly: two thirds of the
// results have two words, one third three. Taking the word modulo the range favours the results
// below 2^30; scaling it without rejection favours the results that are not 2 modulo 3. An
// unbiased draw shows neither.
TEST_F(RandomTest, HasNoBiasWhereTheRangeDoesNotDivide2To32) {
    constexpr std::int32_t kRange = 3 << 29;
    constexpr int kDraws = 60000;
    int below2To30 = 0;
    std::array<int, 3> residues{};
    for (const std::int32_t draw : Draw(kRange, kDraws)) {
        below2To30 += draw < (1 << 30);
        ++residues[draw % 3];
    }
    EXPECT_NEAR(double(below2To30) / kDraws, 2.0 / 3, 0.015);
    for (const int r : residues)
        EXPECT_NEAR(double(r) / kDraws, 1.0 / 3, 0.015);
}

TEST_F(RandomTest, ARangeBelowOneIsRefusedWithoutADraw) {
    for (const std::int32_t range : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        const std::uint64_t before = RandSeed();
        EXPECT_THROW(Random(range), std::invalid_argument) << range;
        EXPECT_EQ(RandSeed(), before) << range;
    }
}

TEST_F(RandomTest, ASavedStateReplaysTheSameDraws) {
    Draw(127, 17);
    const std::uint64_t saved = RandSeed();
    const std::vector<std::int32_t> first = Draw(127, 300);
    SetRandSeed(saved);
    EXPECT_EQ(Draw(127, 300), first);
    EXPECT_NE(RandSeed(), saved);
}

// Every launch starts the generator from the same state, so the pictures' colours are the same
// at every start; a change of generator or start state would change them for every user.
TEST_F(RandomTest, FirstDrawsAfterStartUp) {
    EXPECT_EQ(Draw(127, 10),
              (std::vector<std::int32_t>{80, 61, 92, 65, 95, 101, 95, 64, 114, 123}));
}

} // namespace

int main(int argc, char **argv) {
    launchState = RandSeed();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
