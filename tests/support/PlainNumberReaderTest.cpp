// The plain reader and the exact comparisons that the fuzz check trusts: if they were wrong the
// same way as the program's reader, the check would pass what it should catch.
#include "tests/support/PlainNumberReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr Extended kMax = std::numeric_limits<Extended>::max();
constexpr Extended kTrueMin = std::numeric_limits<Extended>::denorm_min();
// Two bytes long, so the reader has to match and skip the separator as a unit rather than as one
// character.
const std::string kArabic = "\xD9\xAB";

struct GrammarCase {
    const char *name;
    std::string text;
    std::string separator;
    // Empty when the reader must refuse the text.
    std::optional<PlainNumber> expected;
};

// Lets a failing test print the case's name instead of the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const GrammarCase &c) {
    return out << c.name;
}

class PlainGrammar : public testing::TestWithParam<GrammarCase> {};

TEST_P(PlainGrammar, ReadsDigitsSignAndExponent) {
    const GrammarCase &c = GetParam();
    const std::optional<PlainNumber> read = ReadPlainNumber(c.text, c.separator);
    // Stops the test on a mismatch, so past the return below both optionals hold a number.
    ASSERT_EQ(read.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (!read)
        return;
    EXPECT_EQ(read->negative, c.expected->negative);
    EXPECT_EQ(read->digits, c.expected->digits);
    EXPECT_EQ(read->exponent, c.expected->exponent);
}

// The digits must be given as the reader leaves them, without outer zeros, and zero as an empty
// string with exponent 0.
PlainNumber Number(bool negative, std::string digits, std::int64_t exponent) {
    return PlainNumber{negative, std::move(digits), exponent};
}

// In the first case the digits 00125000 have four after the separator, so the exponent is 3 - 4 =
// -1; dropping three trailing zeros raises it to 2, giving 125 × 10^2. The 500 rule is tested
// before a digit is added: 1e600 passes because 60 is below 500, while the last digit of 1e5000
// meets 500 and fails. 1e4999 passes that rule (499 before its last digit) and is refused by the
// overflow threshold instead. The case names become test names, so they must be unique and hold no
// blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlainGrammar,
    testing::Values(
        GrammarCase{"ZerosAroundDigitsMoveTheExponent", " -0012.5000e+3 ", ".",
                    Number(true, "125", 2)},
        GrammarCase{"LoneSeparatorIsZero", ".", ".", Number(false, "", 0)},
        GrammarCase{"SignedLoneSeparator", "-.", ".", Number(true, "", 0)},
        GrammarCase{"EmptyExponentAfterSign", "5.e-", ".", Number(false, "5", 0)},
        GrammarCase{"SeparatorThenExponent", ".e5", ".", Number(false, "", 0)},
        GrammarCase{"SignAlone", " + ", ".", std::nullopt},
        GrammarCase{"Empty", "", ".", std::nullopt},
        GrammarCase{"ExponentAlone", "e5", ".", std::nullopt},
        GrammarCase{"Tab", "4\t", ".", std::nullopt},
        GrammarCase{"BlankAfterSign", "- 4", ".", std::nullopt},
        GrammarCase{"SecondSeparator", "1.2.", ".", std::nullopt},
        GrammarCase{"SeparatorInExponent", "1e2.", ".", std::nullopt},
        GrammarCase{"LastExponentDigitReaches500", "1e600", ".", Number(false, "1", 600)},
        GrammarCase{"DigitAfterReaching500", "1e5000", ".", std::nullopt},
        GrammarCase{"ExponentLeadingZeros", "1e-000499", ".", Number(false, "1", -499)},
        GrammarCase{"CommaSeparator", "0,25", ",", Number(false, "25", -2)},
        GrammarCase{"PointUnderComma", "0.25", ",", std::nullopt},
        GrammarCase{"MultiByteSeparator", "3" + kArabic + "5e1", kArabic, Number(false, "35", 0)},
        GrammarCase{"HalfAMultiByteSeparator", "3\xD9", kArabic, std::nullopt},
        GrammarCase{"LargestDecimalBelowOverflow", "1.18973149535723176505e4932", ".",
                    Number(false, "118973149535723176505", 4912)},
        GrammarCase{"SmallestDecimalAboveOverflow", "1.18973149535723176506e4932", ".",
                    std::nullopt},
        GrammarCase{"WithinTheExponentRuleButBeyondTheRange", "-1e4999", ".", std::nullopt},
        GrammarCase{"TooSmallIsANumber", "-1e-4999", ".", Number(true, "1", -4999)}),
    [](const testing::TestParamInfo<GrammarCase> &info) { return std::string(info.param.name); });

// The text must be one the reader accepts, since the optional is dereferenced unchecked. A minus
// sign is lost, because only the magnitude is built.
ExactValue Decimal(const std::string &text) {
    return Magnitude(*ReadPlainNumber(text, "."));
}

ExactValue Binary(std::uint64_t n, std::int64_t exponent) {
    return Scaled(n, exponent);
}

// 1 + 2^-64 written out: the midpoint between 1 and the next Extended above it.
const std::string kMidpointAboveOne =
    "1.0000000000000000000542101086242752217003726400434970855712890625";

TEST(ExactValue, ComparesAcrossBasesExactly) {
    const ExactValue midpoint = Binary(1, 0) + Binary(1, -64);
    EXPECT_EQ(Compare(Decimal(kMidpointAboveOne), midpoint), 0);
    // The right side is the next Extended above 1, which is 1 + 2^-63, twice as far from 1 as the
    // midpoint.
    EXPECT_LT(Compare(Decimal(kMidpointAboveOne), Binary((std::uint64_t{1} << 63) + 1, -63)), 0);
    // 0.1 × 2^67 is a whole number ending in hex cc plus 0.8, so 0.1 lies strictly between these
    // two neighbouring significands.
    EXPECT_LT(Compare(Decimal("0.1"), Binary(0xcccccccccccccccd, -67)), 0);
    EXPECT_GT(Compare(Decimal("0.1"), Binary(0xcccccccccccccccc, -67)), 0);
    EXPECT_EQ(Compare(Decimal("0"), ExactValue(0)), 0);
    // Far below the smallest subnormal, yet an exact rational doesn't underflow to zero.
    EXPECT_GT(Compare(Decimal("1e-4999"), ExactValue(0)), 0);
}

TEST(ExactValue, NearestExtendedWithTiesToEven) {
    const Extended one = 1;
    const Extended aboveOne = NextAfter(one, 2.0L);
    const Extended belowOne = NextAfter(one, 0.0L);
    // The significand of 1 is 2^63, which is even, and that of its upper neighbour is 2^63 + 1, so
    // the tie belongs to 1 alone.
    EXPECT_TRUE(IsNearestExtended(Decimal(kMidpointAboveOne), one));
    EXPECT_FALSE(IsNearestExtended(Decimal(kMidpointAboveOne), aboveOne));
    // One more digit at the end puts the number just above the midpoint, and the answer flips.
    EXPECT_TRUE(IsNearestExtended(Decimal(kMidpointAboveOne + "1"), aboveOne));
    EXPECT_FALSE(IsNearestExtended(Decimal(kMidpointAboveOne + "1"), one));
    // Below a power of two the gap halves: 1 - 2^-65 is the tie between 1 and the Extended
    // below, which goes to 1; 1 - 3 × 2^-66 lies nearer the Extended below.
    const ExactValue tie = Binary(1, 0) - Binary(1, -65);
    // For 1 the lower bound is (2^64 - 1/2) × 2^-64, which is exactly this tie. The neighbour
    // below has the odd significand 2^64 - 1 and loses it.
    EXPECT_TRUE(IsNearestExtended(tie, one));
    EXPECT_FALSE(IsNearestExtended(tie, belowOne));
    // 3 × 2^-66 is 1.5 × 2^-65: beyond the tie, but short of the neighbour at 1 - 2^-64.
    const ExactValue pastTie = Binary(1, 0) - Binary(3, -66);
    EXPECT_FALSE(IsNearestExtended(pastTie, one));
    EXPECT_TRUE(IsNearestExtended(pastTie, belowOne));
}

TEST(ExactValue, EdgesOfTheRange) {
    // Half the smallest subnormal is a tie that goes to zero; a little more goes up.
    EXPECT_TRUE(IsNearestExtended(Binary(1, -16446), 0.0L));
    // The smallest subnormal has significand 1, which is odd, so it doesn't take the tie.
    EXPECT_FALSE(IsNearestExtended(Binary(1, -16446), kTrueMin));
    // 3 × 2^-16447 is three quarters of the smallest subnormal, so it is nearer to that than to
    // zero.
    EXPECT_TRUE(IsNearestExtended(Binary(3, -16447), kTrueMin));
    EXPECT_TRUE(IsNearestExtended(Binary(1, -16445), kTrueMin));
    // The overflow threshold is a tie that goes to infinity, so the largest Extended is not
    // nearest to it, while everything just below is.
    EXPECT_FALSE(IsNearestExtended(OverflowThreshold(), kMax));
    EXPECT_TRUE(IsNearestExtended(Decimal("1.18973149535723176505e4932"), kMax));
    // This is the largest Extended itself: 64 one bits, scaled by 2^(16383 - 63).
    EXPECT_TRUE(IsNearestExtended(Binary(~std::uint64_t{0}, 16320), kMax));
}

} // namespace
