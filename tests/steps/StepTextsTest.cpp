// Tests of the step table's cell texts: the shortest exact text of an Extended with the user's
// separator, and the correct digits of P as a whole number, for single values and whole runs.
#include "steps/StepTexts.h"
#include "IterationDifferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

struct TShortestCase {
    const char *what;
    Extended value;
    const char *separator;
    const char *text;
};

class ShortestTextTest : public testing::TestWithParam<TShortestCase> {};

// Every text must also read back to the very value it was written from.
TEST_P(ShortestTextTest, WritesTheShortestTextThatReadsBack) {
    const TShortestCase &row = GetParam();
    const std::string text = ShortestText(row.value, row.separator);
    EXPECT_EQ(text, row.text);

    std::string withFullStop = text;
    if (const std::size_t at = withFullStop.find(row.separator);
        at != std::string::npos && std::string(row.separator) != ".")
        withFullStop.replace(at, std::string(row.separator).size(), ".");
    char *end = nullptr;
    const Extended read = std::strtold(withFullStop.c_str(), &end);
    EXPECT_EQ(*end, '\0') << withFullStop;
    EXPECT_EQ(read, row.value) << withFullStop;
    EXPECT_EQ(SignBit(read), SignBit(row.value));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShortestTextTest,
    testing::Values(
        TShortestCase{"Half", 2.5L, ".", "2.5"}, TShortestCase{"CommaSeparator", 2.5L, ",", "2,5"},
        TShortestCase{"MultiByteSeparator", 2.5L, "\u066B", "2\u066B5"},
        TShortestCase{"WholeNumberHasNoSeparator", 4.0L, ",", "4"},
        TShortestCase{"TwentyDigitsWhereFifteenShowLess", 1.6000000000000000002L, ",",
                      "1,6000000000000000002"},
        TShortestCase{"OneTenthNeedsNoTail", 0.1L, ".", "0.1"},
        TShortestCase{"Tolerance", 1e-17L, ".", "1e-17"},
        TShortestCase{"LargestExtended", std::numeric_limits<Extended>::max(), ",",
                      "1,189731495357231765e+4932"},
        TShortestCase{"SmallestSubnormal", std::numeric_limits<Extended>::denorm_min(), ".",
                      "4e-4951"},
        TShortestCase{"NegativeKeepsItsSign", -2.16840434497101e-19L, ",", "-2,16840434497101e-19"},
        TShortestCase{"MinusZero", -0.0L, ".", "-0"}, TShortestCase{"Zero", 0.0L, ".", "0"}),
    [](const testing::TestParamInfo<TShortestCase> &info) { return info.param.what; });

struct TDigitsCase {
    const char *what;
    Extended p;
    std::optional<Extended> root;
    const char *text;
};

class CorrectDigitsTextTest : public testing::TestWithParam<TDigitsCase> {};

TEST_P(CorrectDigitsTextTest, CountsWholeDigitsOfP) {
    const TDigitsCase &row = GetParam();
    EXPECT_EQ(CorrectDigitsText(row.p, row.root), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CorrectDigitsTextTest,
    testing::Values(TDigitsCase{"PIsTheRootIsAllDigits", 2.0L, 2.0L, "все"},
                    TDigitsCase{"NoRootForNegativeX", 0.5L, std::nullopt, ""},
                    TDigitsCase{"RootZero", 0.5L, 0.0L, ""},
                    TDigitsCase{"RootMinusZero", 0.5L, -0.0L, ""},
                    TDigitsCase{"OneInTenIsOneDigit", 11.0L, 10.0L, "1"},
                    TDigitsCase{"BelowTheRootAsAbove", 9.0L, 10.0L, "1"},
                    TDigitsCase{"OneInTenToTheNineteenthIsNineteen", 1e19L + 1, 1e19L, "19"},
                    TDigitsCase{"JustOverOneInAHundredThousandIsFour", 100001.0L + 0x1p-20L,
                                100000.0L, "4"},
                    TDigitsCase{"ErrorAsLargeAsTheRootIsZero", 2.0L, 1.0L, "0"},
                    TDigitsCase{"FarAboveTheRootIsZeroNotNegative", 5e4931L, 1e2466L, "0"},
                    TDigitsCase{"HugeRootAndError", 1.00002e2466L, 1e2466L, "4"},
                    TDigitsCase{"TinyRootAndError", 1.002e-2470L, 1e-2470L, "2"},
                    TDigitsCase{"PZeroWithARootIsZero", 0.0L, 3.0L, "0"}),
    [](const testing::TestParamInfo<TDigitsCase> &info) { return info.param.what; });

// With P one away from the root, the count is the root's own decade: n digits for a root from
// 10^n up, n - 1 for the root one unit below 10^n, where |P - root| · 10^n first exceeds it. Every
// root here is a whole number below 2^64, so P = root ± 1 and the error 1 are exact.
TEST(CorrectDigitsText, AtEachPowerOfTenAndOneUnitEitherSide) {
    Extended power = 1;
    for (int n = 1; n <= 19; ++n) {
        power *= 10;
        const Extended below = NextAfter(power, Extended(0));
        const Extended above = NextAfter(power, power * 2);
        for (const Extended p : {below + 1, below - 1})
            EXPECT_EQ(CorrectDigitsText(p, below), std::to_string(n - 1))
                << "10^" << n << " less a unit";
        for (const Extended root : {power, above})
            for (const Extended p : {root + 1, root - 1})
                EXPECT_EQ(CorrectDigitsText(p, root), std::to_string(n)) << "root " << root;
    }
}

// The digits column of whole runs against counts made with exact fractions of the rows' P and
// the library's root: every row where the run is short, the first and last rows where it is long.
struct TRunDigitsCase {
    const char *what;
    Extended X;
    std::vector<std::string> firstRows;
    std::vector<std::string> lastRows;
};

class RunDigitsTest : public testing::TestWithParam<TRunDigitsCase> {};

TEST_P(RunDigitsTest, WholeNumbersNeverNegative) {
    const TRunDigitsCase &run = GetParam();
    const Extended root = SquareRoot(run.X);
    std::vector<std::string> texts;
    TRectangleSequence sides(run.X);
    texts.push_back(CorrectDigitsText(sides.P(), root));
    while (!sides.Ended()) {
        sides.Next();
        texts.push_back(CorrectDigitsText(sides.P(), root));
    }
    ASSERT_GE(texts.size(), run.lastRows.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin(),
                                       texts.begin() + static_cast<long>(run.firstRows.size())),
              run.firstRows);
    EXPECT_EQ(
        std::vector<std::string>(texts.end() - static_cast<long>(run.lastRows.size()), texts.end()),
        run.lastRows);
    for (const std::string &text : texts)
        EXPECT_TRUE(text == "все" ||
                    (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos))
            << text;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunDigitsTest,
    testing::Values(
        TRunDigitsCase{"Two", 2.0L, {"0", "1", "2", "5", "11", "все"}, {}},
        TRunDigitsCase{"Hundred", 100.0L, {"0", "0", "0", "0", "1", "2", "5", "10", "все"}, {}},
        TRunDigitsCase{"Half", 0.5L, {"0", "1", "2", "5", "11", "все"}, {}},
        TRunDigitsCase{"Four", 4.0L, {"0", "0", "1", "3", "7", "14", "все"}, {}},
        TRunDigitsCase{"TenToThe300", 1e300L, {"0", "0", "0"}, {"0", "1", "2", "5", "11", "все"}},
        // The sides come to rest on the root's two neighbours: P stays one step off it.
        TRunDigitsCase{"LargestExtended",
                       kLargestExtended,
                       {"0", "0", "0"},
                       {"0", "1", "3", "6", "13", "19", "19"}}),
    [](const testing::TestParamInfo<TRunDigitsCase> &info) { return info.param.what; });

// The longest text found without writing every value is the one a full pass finds: the first
// of the longest, for each side, difference and error of whole runs.
class LongestShortestTextTest : public testing::TestWithParam<Extended> {};

TEST_P(LongestShortestTextTest, AgreesWithWritingEveryValue) {
    const Extended X = GetParam();
    const Extended root = SquareRoot(X);
    std::vector<std::vector<Extended>> columns(4);
    TRectangleSequence sides(X);
    const auto addRow = [&] {
        columns[0].push_back(sides.P());
        columns[1].push_back(sides.Q());
        columns[2].push_back(sides.P() - sides.Q());
        columns[3].push_back(sides.P() - root);
    };
    addRow();
    while (!sides.Ended()) {
        sides.Next();
        addRow();
    }
    for (const std::vector<Extended> &values : columns) {
        int longest = -1;
        std::size_t length = 0;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (const std::size_t n = ShortestText(values[i], ".").size();
                longest < 0 || n > length) {
                longest = static_cast<int>(i);
                length = n;
            }
        EXPECT_EQ(LongestShortestText(values), longest)
            << ShortestText(values[static_cast<std::size_t>(longest)], ".");
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, LongestShortestTextTest,
                         testing::Values(2.0L, 4.0L, 0.5L, 20000.0L, 1e-17L, 1e300L, 1e-4000L,
                                         3.7e-4950L, -4.0L, 0.0L, 1e4932L, kLargestExtended));

TEST(LongestShortestText, NoValuesNoRow) {
    EXPECT_EQ(LongestShortestText({}), -1);
}

TEST(LongestShortestText, ShortValuesOfEveryKind) {
    EXPECT_EQ(LongestShortestText({0.0L, -0.0L, 1.0L, 100.0L, 1e20L, 0.001L, -0.25L}), 4);
}

} // namespace
