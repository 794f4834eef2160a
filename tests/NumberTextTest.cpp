// Number texts: the reading grammar rule by rule, correct rounding at the edges of the Extended
// range, very long texts, the floating-point environment, and the 15-digit writing.
#include "numbers/NumberText.h"
#include "numbers/FloatingPointUnit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// Both directions share these limits: the reader's cases expect them as results, and the writer's
// cases take them as input.
constexpr Extended kMax = std::numeric_limits<Extended>::max();
constexpr Extended kTrueMin = std::numeric_limits<Extended>::denorm_min();
constexpr Extended kNormalMin = std::numeric_limits<Extended>::min();
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// The Extended values nearest to some decimal numbers, worked out by exact rational arithmetic.
constexpr Extended kNearest1e499 = 0xc7c265ea160544acp1594L;
constexpr Extended kNearest1e500 = 0xf9b2ff649b8695d7p1597L;
constexpr Extended kNearest1e600 = 0x8eb39714297efb28p1930L;
constexpr Extended kNearest1e4932 = 0xd72cb2a95c7ef6cdp16320L;
constexpr Extended kNearest1eMinus2 = 0xa3d70a3d70a3d70ap-70L;
constexpr Extended kNearest1eMinus17 = 0xb877aa3236a4b449p-120L;
// The bits of 0.1 repeat as ...cccc without end, so the nearest value ends in d and lies just
// above 0.1. The bits of 10/3 repeat as ...5555, so its nearest value lies just below. The
// rounding mode test needs one of each.
constexpr Extended kNearest0_1 = 0xcccccccccccccccdp-67L;
constexpr Extended kNearestTenThirds = 0xd555555555555555p-62L;

constexpr const char *kPoint = ".";
constexpr const char *kComma = ",";
// U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
constexpr const char *kArabicSeparator = "\xD9\xAB";

// 1 + 2^-64 written out in full: the midpoint between 1 and the next Extended above it.
const std::string kMidpointAboveOne =
    "1.0000000000000000000542101086242752217003726400434970855712890625";

// Turns the flag and output argument of TryStrToFloat into one optional. The starting 0 never
// reaches a caller as a result, because a refused text gives nullopt.
std::optional<Extended> Read(const std::string &text, std::string_view separator = kPoint) {
    Extended value = 0;
    if (!TryStrToFloat(text, value, separator))
        return std::nullopt;
    return value;
}

// Compares by value and, for zeros, by sign; a bit-exact match of the expected Extended.
testing::AssertionResult ReadsAs(const std::string &text, std::string_view separator,
                                 Extended expected) {
    // Goes through Read, so a refused text and a wrong value fail with different messages.
    const std::optional<Extended> value = Read(text, separator);
    if (!value)
        return testing::AssertionFailure() << "not read as a number";
    // Minus zero equals plus zero under !=, so only the sign bits can tell "-0" read as -0.0 from
    // "-0" read as 0.0. An expected NaN could never match here, since NaN differs from itself.
    if (*value != expected || SignBit(*value) != SignBit(expected))
        return testing::AssertionFailure() << "read as " << FloatToStr(*value, ".") << " ("
                                           << std::hexfloat << *value << "), expected " << expected;
    return testing::AssertionSuccess();
}

// One text and what the reader must make of it. The separator comes last and defaults to the
// point, so only the cases about another separator name one.
struct ReadCase {
    const char *name;
    std::string text;
    std::optional<Extended> value; // nullopt: not a number
    std::string separator = kPoint;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name and not
// the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const ReadCase &c) {
    return out << c.name;
}

// The name becomes part of the test's own name, so it must be unique within its table and hold
// only letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<ReadCase> &info) {
    return info.param.name;
}

// The Rules and Rounding tables both run through this one suite, so a new case needs only a row in
// one of them.
class ReadGrammar : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadGrammar, AcceptsExactlyTheNumbers) {
    const ReadCase &c = GetParam();
    if (c.value) {
        EXPECT_TRUE(ReadsAs(c.text, c.separator, *c.value)) << '"' << c.text << '"';
    } else {
        // Starts at a value other than 0, so that a reader which clears its output before refusing
        // the text is caught too.
        Extended untouched = 7;
        EXPECT_FALSE(TryStrToFloat(c.text, untouched, c.separator)) << '"' << c.text << '"';
        EXPECT_EQ(untouched, 7) << "value changed by a text that is not a number";
    }
}

// The exponent rows pin a cut-off on the typed digits, apart from the range of the type. Once the
// digits so far make 500 or more, one more digit refuses the text. "1e600" passes because 60 is
// still below 500 when the last 0 comes, and "1e-4999" passes at 499 and reads as zero. "1e-5000"
// has reached 500 before its last 0 and is no number at all, although its value would also be far
// below the range.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReadGrammar,
    testing::Values(
        ReadCase{"PlainDigits", "4", 4.0L}, ReadCase{"Empty", "", std::nullopt},
        ReadCase{"BlanksAround", "   4  ", 4.0L}, ReadCase{"BlanksOnly", "   ", std::nullopt},
        ReadCase{"LeadingTab", "\t4", std::nullopt}, ReadCase{"TrailingTab", "4\t", std::nullopt},
        ReadCase{"BlankInside", "4 0", std::nullopt},
        ReadCase{"BlankAfterSign", "- 4", std::nullopt}, ReadCase{"Plus", "+4", 4.0L},
        ReadCase{"Minus", "-4", -4.0L}, ReadCase{"MinusZero", "-0", -0.0L},
        ReadCase{"LonePlus", "+", std::nullopt}, ReadCase{"LoneMinus", " - ", std::nullopt},
        ReadCase{"TwoSigns", "+-4", std::nullopt}, ReadCase{"Fraction", "2.5", 2.5L},
        ReadCase{"LoneSeparatorIsZero", ".", 0.0L}, ReadCase{"SignedLoneSeparator", "-.", -0.0L},
        ReadCase{"TrailingSeparator", "5.", 5.0L}, ReadCase{"LeadingSeparator", ".25", 0.25L},
        ReadCase{"SecondSeparator", "1.2.3", std::nullopt},
        ReadCase{"ThousandsComma", "1,000", std::nullopt},
        ReadCase{"ThousandsBlank", "1 000", std::nullopt},
        ReadCase{"OtherSeparator", "0,25", std::nullopt},
        ReadCase{"InexactFraction", "0.01", kNearest1eMinus2}, ReadCase{"Exponent", "1E+2", 100.0L},
        ReadCase{"LowerCaseExponent", "2.5e1", 25.0L},
        ReadCase{"NegativeExponent", "1e-2", kNearest1eMinus2},
        ReadCase{"EmptyExponentIsZero", "1e", 1.0L}, ReadCase{"SignedEmptyExponent", "1e-", 1.0L},
        ReadCase{"PlusEmptyExponent", "1E+", 1.0L}, ReadCase{"ExponentAlone", "e5", std::nullopt},
        ReadCase{"SeparatorThenExponent", ".e5", 0.0L},
        ReadCase{"ExponentTwoSigns", "1e+-5", std::nullopt},
        ReadCase{"SecondExponent", "1e5e", std::nullopt},
        ReadCase{"BlankBeforeExponent", "1 e5", std::nullopt},
        ReadCase{"ExponentBelowCutOff", "1e499", kNearest1e499},
        ReadCase{"ExponentReachingCutOff", "1e500", kNearest1e500},
        ReadCase{"LastDigitReachesCutOff", "1e600", kNearest1e600},
        ReadCase{"LeadingZerosInExponent", "1e0000499", kNearest1e499},
        ReadCase{"DigitAfterCutOff", "1e5000", std::nullopt},
        ReadCase{"NegativeDigitAfterCutOff", "1e-5000", std::nullopt},
        ReadCase{"LargestPowerOfTen", "1e4932", kNearest1e4932},
        ReadCase{"AboveRange", "1e4933", std::nullopt},
        ReadCase{"NegativeAboveRange", "-1e4933", std::nullopt},
        ReadCase{"WithinCutOffAboveRange", "1e4999", std::nullopt},
        ReadCase{"BelowRangeIsZero", "1e-4999", 0.0L},
        ReadCase{"NegativeBelowRangeIsMinusZero", "-1e-4999", -0.0L},
        ReadCase{"Letters", "4a", std::nullopt}, ReadCase{"HexPrefix", "0x10", std::nullopt},
        ReadCase{"Infinity", "inf", std::nullopt},
        ReadCase{"InfinityWord", "Infinity", std::nullopt},
        ReadCase{"NotANumber", "nan", std::nullopt},
        ReadCase{"CommaSeparator", "0,25", 0.25L, kComma},
        ReadCase{"PointUnderCommaSeparator", "0.25", std::nullopt, kComma},
        ReadCase{"MultiByteSeparator",
                 "3\xD9\xAB"
                 "5e1",
                 35.0L, kArabicSeparator},
        ReadCase{"HalfOfMultiByteSeparator",
                 "3\xD9"
                 "5",
                 std::nullopt, kArabicSeparator},
        ReadCase{"PointUnderMultiByteSeparator", "3.5", std::nullopt, kArabicSeparator}),
    CaseName);

// Correct rounding where it is hardest: ties, the top of the range and the subnormals.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ReadGrammar,
    testing::Values(
        ReadCase{"TieRoundsToEven", kMidpointAboveOne, 1.0L},
        ReadCase{"AboveTieRoundsUp", kMidpointAboveOne + "1", 1.0L + 0x1p-63L},
        ReadCase{"ToleranceAsExponent", "1e-17", kNearest1eMinus17},
        ReadCase{"ToleranceWrittenOut", "0.00000000000000001", kNearest1eMinus17},
        ReadCase{"JustBelowOverflow", "1.18973149535723176505e4932", kMax},
        ReadCase{"JustAboveOverflow", "1.18973149535723176506e4932", std::nullopt},
        ReadCase{"SmallestNormal", "3.36210314311209350626267781732e-4932", kNormalMin},
        ReadCase{"Subnormal", "1e-4950", 0x3p-16445L},
        ReadCase{"SmallestSubnormal", "3.6451995318824746e-4951", kTrueMin},
        ReadCase{"JustAboveHalfSmallestSubnormal", "1.8225997659412373013e-4951", kTrueMin},
        ReadCase{"JustBelowHalfSmallestSubnormal", "1.8225997659412373012e-4951", 0.0L}),
    CaseName);

// Twenty digits near the top of the range choose between two neighbours: the text just below
// 2^16382 reads as the value below it, the next one up as 2^16382 (a C library's strtold, on
// Windows, took both for 2^16382).
TEST(ReadNearTheTop, TheLastDigitChoosesTheNeighbour) {
    // The two neighbours are 2^16318 apart here, and the midpoint between them, 2^16382 - 2^16317,
    // lies between the two texts. They differ by one in the twentieth digit, so a reader that
    // drops that digit gives both the same answer and fails one of these lines.
    EXPECT_TRUE(ReadsAs("2.9743287383930794126e+4931", kPoint, 0x1.fffffffffffffffep+16381L));
    EXPECT_TRUE(ReadsAs("2.9743287383930794127e+4931", kPoint, 0x1p+16382L));
}

// Texts far longer than any number needs: every digit counts, and the exponent stays the typed
// one however the digits are placed.
TEST(ReadLongText, FortyThousandDigitsDecideTheTie) {
    // The midpoint takes 66 characters, the leading "1." and 64 decimals, so 39,934 zeros bring
    // the text to 40,000. The zeros leave the value an exact tie, which goes to the even
    // neighbour, 1.
    const std::string zeros(40'000 - kMidpointAboveOne.size(), '0');
    EXPECT_TRUE(ReadsAs(kMidpointAboveOne + zeros, kPoint, 1.0L));
    // The last digit alone lifts the value above the tie. A reader that stops after some fixed
    // number of digits would still see the tie and answer 1.
    EXPECT_TRUE(ReadsAs(kMidpointAboveOne + zeros + "1", kPoint, 1.0L + 0x1p-63L));
}

TEST(ReadLongText, LeadingZerosOfTheFractionKeepTheExponent) {
    // After 498 zeros the 1 stands in the 499th decimal place, so the value is 10^-499 · 10^499 =
    // 1.
    EXPECT_TRUE(ReadsAs("0." + std::string(498, '0') + "1e+499", kPoint, 1.0L));
    EXPECT_TRUE(ReadsAs("0." + std::string(4998, '0') + "1e4999", kPoint, 1.0L));
    // The value would be 10^-4999 · 10^5000 = 10, well within range. The text is refused for its
    // typed exponent, so the place of the digits must not be set against the exponent before the
    // cut-off is checked.
    EXPECT_FALSE(Read("0." + std::string(4998, '0') + "1e5000"));
}

TEST(ReadLongText, LeadingZerosOfTheIntegerPart) {
    // Leading zeros add nothing to the magnitude, so their number must not be taken for a size
    // above the range.
    EXPECT_TRUE(ReadsAs(std::string(40'000, '0') + "4", kPoint, 4.0L));
    EXPECT_TRUE(ReadsAs(std::string(40'000, '0') + "25e-2", kPoint, 0.25L));
}

TEST(ReadLongText, IntegerDigitsBeyondTheRange) {
    // The exponent does not save this one: 10^40000 · 10^-4999 = 10^35001 is still far above the
    // largest Extended.
    EXPECT_FALSE(Read("1" + std::string(40'000, '0') + "e-4999"));
    // The digits alone make 10^4999, above the largest Extended of about 1.19 · 10^4932, yet the
    // value is 1. Range can be judged only after digits and exponent are combined.
    EXPECT_TRUE(ReadsAs("1" + std::string(4'999, '0') + "e-4999", kPoint, 1.0L));
}

// 2^20 = 1,048,576 characters, long enough to show a fixed buffer, or work that grows with the
// square of the length.
const std::size_t kMegabyte = 1 << 20;

TEST(ReadLongText, MegabyteNumber) {
    EXPECT_TRUE(ReadsAs("3." + std::string(kMegabyte, '3'), kPoint, kNearestTenThirds));
    EXPECT_TRUE(
        ReadsAs(std::string(kMegabyte, ' ') + "4" + std::string(kMegabyte, ' '), kPoint, 4.0L));
    // A megabyte of zeros in the exponent counts for nothing towards the cut-off, and the exponent
    // is 5.
    EXPECT_TRUE(ReadsAs("1e" + std::string(kMegabyte, '0') + "5", kPoint, 100000.0L));
}

TEST(ReadLongText, MegabyteNonNumbers) {
    // The fault is in the very last character, so the reader must go through the whole text before
    // it can refuse it.
    EXPECT_FALSE(Read(std::string(kMegabyte, '3') + "x"));
    EXPECT_FALSE(Read(std::string(kMegabyte, ' ')));
    // The grammar is kept here, and the size alone refuses the text: 10^1048576 without an
    // exponent.
    EXPECT_FALSE(Read("1" + std::string(kMegabyte, '0')));
    EXPECT_FALSE(Read(std::string(kMegabyte, '3') + "." + std::string(kMegabyte, '3') + "."));
}

// The caller's floating-point state and errno, set before a read and compared after it.
class ReadEnvironment : public testing::Test {
protected:
    void SetUp() override {
        // The mode is saved before a test changes it, and the flags are cleared so that whatever
        // is set after a read was raised during the test.
        savedRounding_ = std::fegetround();
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    void TearDown() override {
        // Runs after a failed assertion as well. Without it, a directed rounding mode would leak
        // into the tests that follow in the same process.
        std::fesetround(savedRounding_);
        std::feclearexcept(FE_ALL_EXCEPT);
    }

    // Texts whose conversion is inexact, underflows or overflows, and a long one.
    const std::string texts_[6] = {"0.1",    "1e-4999", "1e-4940",
                                   "1e4933", "1e4932",  std::string(3000, '7') + "e-7000"};

private:
    int savedRounding_ = FE_TONEAREST;
};

TEST_F(ReadEnvironment, RaisesNoFlags) {
    // The flags are cleared in SetUp and not between the texts, so a flag raised by one text is
    // also reported for those after it. The first text reported is the one to look at.
    for (const std::string &text : texts_) {
        // The result is dropped on purpose: the list mixes accepted texts such as "1e4932" with
        // refused ones such as "1e4933", and both ways out must leave the environment alone.
        Read(text);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << text;
    }
}

// WebAssembly has neither exception flags nor rounding modes: its arithmetic always rounds to
// nearest and raises nothing, so there is nothing for a reader to keep.
#ifndef __wasm__
TEST_F(ReadEnvironment, KeepsTheCallersFlags) {
    for (const std::string &text : texts_) {
        std::feclearexcept(FE_ALL_EXCEPT);
        // Two flags are set and the rest are clear, so the comparison below catches a reader that
        // loses the caller's flags as well as one that adds its own, such as inexact for "0.1".
        std::feraiseexcept(FE_DIVBYZERO | FE_INVALID);
        Read(text);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO | FE_INVALID) << text;
    }
}

TEST_F(ReadEnvironment, RoundsToNearestAndKeepsTheRoundingMode) {
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        // Fatal, because if the mode were not in force the checks below would pass without proving
        // anything.
        ASSERT_EQ(std::fesetround(mode), 0);
        // The two texts cover all three modes between them. The nearest value to 0.1 lies above
        // it, so rounding down or towards zero would end in c and not d. The nearest to 3.33...
        // lies below it, so rounding up would end in 6 and not 5.
        EXPECT_TRUE(ReadsAs("0.1", kPoint, kNearest0_1)) << mode;
        EXPECT_TRUE(ReadsAs("3.33333333333333333333333", kPoint, kNearestTenThirds)) << mode;
        EXPECT_EQ(std::fegetround(), mode);
    }
}
#else
TEST_F(ReadEnvironment, RoundsToNearest) {
    // With no modes to set and no flags to read, the value itself is all that can be checked here.
    EXPECT_TRUE(ReadsAs("0.1", kPoint, kNearest0_1));
    EXPECT_TRUE(ReadsAs("3.33333333333333333333333", kPoint, kNearestTenThirds));
}
#endif

TEST_F(ReadEnvironment, KeepsErrno) {
    for (const std::string &text : texts_) {
        // Set anew for each text, to a value that is neither 0 nor the ERANGE a C conversion
        // reports on overflow, so both clearing errno and reporting through it would show.
        errno = EDOM;
        Read(text);
        EXPECT_EQ(errno, EDOM) << text;
    }
}

#if defined(__x86_64__) || defined(__i386__)
// Whatever the caller's x87 precision and rounding, the value is the nearest Extended and the
// control word stays as it was.
TEST_F(ReadEnvironment, KeepsTheControlWord) {
    const std::uint16_t saved = X87ControlWord();
    // 24- and 53-bit precision, rounding up and towards zero, the invalid operation unmasked.
    for (const std::uint16_t word : {0x007F, 0x027F, 0x0B7F, 0x0F7F, 0x037E}) {
        // Bits 8 and 9 of the word choose the precision and bits 10 and 11 the rounding. 0x027F
        // has 10 in the first pair, which is 53 bits, and 0x0B7F has 10 in the second, which is
        // rounding up. Bit 0 masks the invalid operation and is clear in 0x037E.
        SetX87ControlWord(word);
        const bool read = ReadsAs("3.33333333333333333333333", kPoint, kNearestTenThirds);
        // Taken before the saved word goes back, since afterwards it would tell nothing about the
        // reader.
        const std::uint16_t after = X87ControlWord();
        // Restored before any expectation runs, so that GoogleTest's own code never works under a
        // reduced precision or with an unmasked exception that could trap.
        SetX87ControlWord(saved);
        EXPECT_TRUE(read) << std::hex << word;
        EXPECT_EQ(after, word) << std::hex << word;
    }
}
#endif

// Qt sets the process's LC_NUMERIC to the user's locale; the texts must not follow it.
class UnderCommaLocale : public testing::Test {
protected:
    void SetUp() override {
        // A null name only asks for the current locale. The answer is copied into a string because
        // a later setlocale call may overwrite the buffer it points to.
        saved_ = std::setlocale(LC_NUMERIC, nullptr);
        for (const char *name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU"}) {
            // The first locale the system accepts stays in force for the test. Names differ
            // between systems, so several are tried.
            if (std::setlocale(LC_NUMERIC, name) != nullptr)
                return;
        }
        // Skipping in SetUp keeps the test body from running, while TearDown still runs and puts
        // back the saved name.
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(UnderCommaLocale, TextsFollowOnlyTheGivenSeparator) {
    EXPECT_TRUE(ReadsAs("1.5", kPoint, 1.5L));
    // Read passes the point by default, so the comma must be refused even though the locale in
    // force uses it.
    EXPECT_FALSE(Read("1,5"));
    EXPECT_EQ(FloatToStr(1.5L, kPoint), "1.5");
    // Covers the scientific form, whose fraction has a separator of its own to get right.
    EXPECT_EQ(FloatToStr(-0x1p-62L, kPoint), "-2.16840434497101E-19");
}

// A value and the exact text expected for it, with the separator last so that most rows can leave
// it out.
struct WriteCase {
    const char *name;
    Extended value;
    std::string text;
    std::string separator = kPoint;
};

std::ostream &operator<<(std::ostream &out, const WriteCase &c) {
    return out << c.name;
}

// Shared by the Examples, Rounding and RangeEdges tables, which differ only in their rows.
class WriteReal : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteReal, GivesTheText) {
    EXPECT_EQ(FloatToStr(GetParam().value, GetParam().separator), GetParam().text);
}

// The rows fix where the form changes: 0.00012 is written out and 0.00001 is not, and a whole
// number is written out up to 15 digits. The root of two shows the trimming: 1.41421356237309505
// rounds to 1.41421356237310 in 15 digits, and the final zero is dropped.
INSTANTIATE_TEST_SUITE_P(
    Examples, WriteReal,
    testing::Values(WriteCase{"Two", 2.0L, "2"},
                    WriteCase{"RootOfTwoDropsItsFifteenthDigitZero", sqrtl(2.0L),
                              "1.4142135623731"},
                    WriteCase{"SmallFixed", 0.00012L, "0.00012"},
                    WriteCase{"BelowFixedRange", 0.00001L, "1E-5"},
                    WriteCase{"AboveFixedRange", 1e15L, "1E15"},
                    WriteCase{"FifteenDigitInteger", 123456789012345.0L, "123456789012345"},
                    WriteCase{"SixteenDigitInteger", 1234567890123456.0L, "1.23456789012346E15"},
                    WriteCase{"NegativePowerOfTwo", -0x1p-62L, "-2.16840434497101E-19"}),
    [](const testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

// The form is chosen after rounding, not before. 9.999999999999995e-5 has a 16th digit of 5, so it
// carries to 0.0001 and is written out, while the same number ending in 4 stays scientific. The
// 17-digit 1.0000000000000049 guards the other side: its 16th digit is 4 and rounds down, but an
// extra step through 16 digits would make that a 5 and raise the result.
INSTANTIATE_TEST_SUITE_P(
    Rounding, WriteReal,
    testing::Values(WriteCase{"CarryIntoNewDigit", 999999999999999.5L, "1E15"},
                    WriteCase{"NoCarryJustBelowHalf", 999999999999999.4L, "999999999999999"},
                    WriteCase{"CarryWithinFixedRange", 99999.99999999999L, "100000"},
                    WriteCase{"LowerEdgeOfFixedRange", 0.0001L, "0.0001"},
                    WriteCase{"CarryUpToLowerEdge", 9.999999999999995e-5L, "0.0001"},
                    WriteCase{"JustBelowLowerEdge", 9.999999999999994e-5L, "9.99999999999999E-5"},
                    // Held as 1.00000000000000499947...: 18 digits give ...500, whose 16th
                    // digit 5 then raises the 15th; rounding once to 15 digits would give 1.
                    WriteCase{"DoubleRoundingRaisesTheDigit", 1.0000000000000049995L,
                              "1.00000000000001"},
                    WriteCase{"SeventeenthDigitAloneRoundsDown", 1.0000000000000049L, "1"},
                    WriteCase{"TrailingZerosDropped", 12.5L, "12.5"},
                    WriteCase{"IntegerPaddedWithZeros", 100.0L, "100"},
                    WriteCase{"LargestFixed", 100000000000000.0L, "100000000000000"},
                    WriteCase{"FixedWithZerosAfterSeparator", 0.001L, "0.001"},
                    WriteCase{"NegativeFixed", -0.5L, "-0.5"},
                    WriteCase{"NegativeScientific", -2.5e20L, "-2.5E20"},
                    WriteCase{"CommaFixed", 0.00012L, "0,00012", kComma},
                    WriteCase{"CommaScientific", 2.5e20L, "2,5E20", kComma},
                    WriteCase{"MultiByteSeparator", 1.5L,
                              "1\xD9\xAB"
                              "5",
                              kArabicSeparator}),
    [](const testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

// Every nonzero value below the smallest normal is written as a plain "0", without its sign. The
// largest subnormal is the very next value below that limit, so the two rows together place the
// edge exactly. Minus zero loses its sign as well, so such a text does not read back to the value
// it came from.
INSTANTIATE_TEST_SUITE_P(
    RangeEdges, WriteReal,
    testing::Values(WriteCase{"Zero", 0.0L, "0"}, WriteCase{"MinusZero", -0.0L, "0"},
                    WriteCase{"Largest", kMax, "1.18973149535723E4932"},
                    WriteCase{"MinusLargest", -kMax, "-1.18973149535723E4932"},
                    WriteCase{"SmallestNormal", kNormalMin, "3.36210314311209E-4932"},
                    WriteCase{"LargestSubnormal", NextAfter(kNormalMin, 0.0L), "0"},
                    WriteCase{"SmallestSubnormal", kTrueMin, "0"},
                    WriteCase{"NegativeSubnormal", -kTrueMin, "0"},
                    WriteCase{"Infinity", kInfinity, "INF"},
                    WriteCase{"MinusInfinity", -kInfinity, "-INF"},
                    WriteCase{"NotANumber", std::numeric_limits<Extended>::quiet_NaN(), "NAN"}),
    [](const testing::TestParamInfo<WriteCase> &info) { return std::string(info.param.name); });

// The window's texts: each one read, its square root taken and written, as the platform root
// field shows it.
struct RootTextCase {
    // The input text, and the text of its root under the same separator.
    const char *name;
    std::string input;
    std::string root;
    std::string separator = kPoint;
};

std::ostream &operator<<(std::ostream &out, const RootTextCase &c) {
    return out << c.name;
}

class RootTexts : public testing::TestWithParam<RootTextCase> {};

TEST_P(RootTexts, ReadThenWriteTheRoot) {
    const RootTextCase &c = GetParam();
    const std::optional<Extended> x = Read(c.input, c.separator);
    // Fatal, because the next line dereferences the optional, which is undefined when it is empty.
    ASSERT_TRUE(x) << '"' << c.input << '"';
    EXPECT_EQ(FloatToStr(SquareRoot(*x), c.separator), c.root);
}

// These rows join the reader's odd cases to the writer's: "." and "1e-4999" both read as zero and
// give "0", and "1e-10" has the root 0.00001, just below the written-out range, so it appears as
// "1E-5".
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RootTexts,
    testing::Values(
        RootTextCase{"Four", "4", "2"}, RootTextCase{"Two", "2", "1.4142135623731"},
        RootTextCase{"Quarter", "0.25", "0.5"}, RootTextCase{"Fourteen", "14", "3.74165738677394"},
        RootTextCase{"Thousandth", "0.001", "0.0316227766016838"},
        RootTextCase{"TenToMinusTen", "1e-10", "1E-5"},
        RootTextCase{"Tolerance", "1e-17", "3.16227766016838E-9"},
        RootTextCase{"BelowTolerance", "1e-18", "1E-9"},
        RootTextCase{"LargestPowerOfTen", "1e4932", "1E2466"}, RootTextCase{"Zero", "0", "0"},
        RootTextCase{"MinusZero", "-0", "0"}, RootTextCase{"LoneSeparator", ".", "0"},
        RootTextCase{"EmptyExponent", "1e", "1"}, RootTextCase{"SignedExponent", "1E+2", "10"},
        RootTextCase{"PlusAndBlanks", "  +4 ", "2"},
        RootTextCase{"TrailingSeparator", "5.", "2.23606797749979"},
        RootTextCase{"BelowRange", "1e-4999", "0"},
        RootTextCase{"CommaQuarter", "0,25", "0,5", kComma}),
    [](const testing::TestParamInfo<RootTextCase> &info) { return std::string(info.param.name); });

TEST(WriteInteger, DigitsWithoutGrouping) {
    // The smallest value is the hard one: its magnitude, 9223372036854775808, does not fit in
    // std::int64_t, so code that negates first and then writes the digits would overflow.
    const struct {
        std::int64_t value;
        const char *text;
    } cases[] = {
        {0, "0"},
        {6, "6"},
        {-1, "-1"},
        {8197, "8197"},
        {1'000'000, "1000000"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IntToStr(c.value), c.text) << c.value;
}

} // namespace
