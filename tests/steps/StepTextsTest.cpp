// Tests of the step table's cell texts: the shortest exact text of an Extended with the user's
// separator, the correct digits with one decimal, the rectangle's size.
#include "steps/StepTexts.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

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
    EXPECT_EQ(std::signbit(read), std::signbit(row.value));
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
        TShortestCase{"LargestExtended", LDBL_MAX, ",", "1,189731495357231765e+4932"},
        TShortestCase{"SmallestSubnormal", std::numeric_limits<Extended>::denorm_min(), ".",
                      "4e-4951"},
        TShortestCase{"NegativeKeepsItsSign", -2.16840434497101e-19L, ",", "-2,16840434497101e-19"},
        TShortestCase{"MinusZero", -0.0L, ".", "-0"}, TShortestCase{"Zero", 0.0L, ".", "0"}),
    [](const testing::TestParamInfo<TShortestCase> &info) { return info.param.what; });

struct TDigitsCase {
    const char *what;
    Extended error;
    std::optional<Extended> root;
    const char *separator;
    const char *text;
};

class CorrectDigitsTextTest : public testing::TestWithParam<TDigitsCase> {};

TEST_P(CorrectDigitsTextTest, WritesOneDecimal) {
    const TDigitsCase &row = GetParam();
    EXPECT_EQ(CorrectDigitsText(row.error, row.root, row.separator), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CorrectDigitsTextTest,
    testing::Values(TDigitsCase{"NoErrorIsAllDigits", 0.0L, 2.0L, ".", "все"},
                    TDigitsCase{"MinusZeroErrorIsAllDigits", -0.0L, 2.0L, ".", "все"},
                    TDigitsCase{"NoRootForNegativeX", 0.5L, std::nullopt, ".", ""},
                    TDigitsCase{"RootZero", 0.5L, 0.0L, ".", ""},
                    TDigitsCase{"RootMinusZero", 0.5L, -0.0L, ".", ""},
                    TDigitsCase{"FiveDigits", 1e-5L, 1.0L, ".", "5.0"},
                    TDigitsCase{"CommaSeparator", 1e-5L, 1.0L, ",", "5,0"},
                    TDigitsCase{"SignOfTheErrorDoesNotMatter", -1e-5L, 1.0L, ".", "5.0"},
                    TDigitsCase{"RoundedToOneDecimal", 0.5L, 1.0L, ".", "0.3"},
                    TDigitsCase{"RelativeToTheRoot", 2.16840434497101e-19L, 3.74165738677394L, ".",
                                "19.2"},
                    TDigitsCase{"HugeRootAndError", 5e2465L, 1e2466L, ".", "0.3"},
                    TDigitsCase{"FarAboveTheRoot", 5e4931L, 1e2466L, ".", "-2465.7"},
                    TDigitsCase{"JustAboveTheRootIsZeroNotMinusZero", 1.01L, 1.0L, ".", "0.0"},
                    TDigitsCase{"RatioBeyondTheRange", 0.5L, 1e-2475L, ".", "-2474.7"}),
    [](const testing::TestParamInfo<TDigitsCase> &info) { return info.param.what; });

} // namespace
