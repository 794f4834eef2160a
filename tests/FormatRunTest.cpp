// The root iteration in every format: counts, endings and roots of a table of X against values
// worked out apart from this program, the x87's run against the main window's own, the format's
// largest values, X typed near a midpoint between two values of a format, every significand of a
// few bits run to its end, the exact digits and units in the last place, and the texts of the
// comparison.
#include "iteration/FormatRunOf.h"
#include "iteration/FormatRuns.h"
#include "iteration/FormatTexts.h"
#include "iteration/GeometricRoot.h"
#include "iteration/RootAccuracy.h"
#include "numbers/Mpfr.h"
#include "numbers/MpfrText.h"
#include "numbers/NumberText.h"
#include "numbers/SoftExtended.h"
#include "numbers/SoftFloatMpfr.h"

#include <gtest/gtest.h>

#include <mpfr.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

TTypedNumber Typed(const std::string &text, const std::string &separator = ".") {
    const std::optional<TTypedNumber> X = TTypedNumber::Read(text, separator);
    EXPECT_TRUE(X.has_value()) << text;
    return X.value_or(*TTypedNumber::Read("0", "."));
}

// A value written in hexadecimal, read with MPFR alone at `precision` bits.
MpfrNumber Hexadecimal(const char *text, int precision) {
    MpfrNumber number(precision);
    mpfr_strtofr(number.Get(), text, nullptr, 16, MPFR_RNDN);
    return number;
}

// A decimal text and a hexadecimal one read at the format's precision: the same value.
bool SameValue(const std::string &decimal, const char *hexadecimal, int precision) {
    MpfrNumber read(precision);
    mpfr_strtofr(read.Get(), decimal.c_str(), nullptr, 10, MPFR_RNDN);
    return mpfr_equal_p(read.Get(), Hexadecimal(hexadecimal, precision).Get()) != 0;
}

struct TKnownRun {
    const char *x;
    TFormat format;
    int steps;
    TEnding ending;
    const char *root; // hexadecimal; empty when X does not fit
};

// Worked out on x86-64 with the hardware's own float, double and long double and GCC's __float128
// (strtof, strtod, strtold and libquadmath's strtoflt128 reading X and 1e-17), and with a plain
// loop of MPFR calls at 256 bits for the reference, each running the iteration as the main window
// does; the roots printed with %a, %La, %Qa and %Ra.
const TKnownRun kKnownRuns[] = {
    {"2", TFormat::Binary32, 4, TEnding::Tolerance, "0x1.6a09e6p+0"},
    {"2", TFormat::Binary64, 6, TEnding::AtRest, "0x1.6a09e667f3bccp+0"},
    {"2", TFormat::X87, 5, TEnding::Tolerance, "0xb.504f333f9de6484p-3"},
    {"2", TFormat::Binary128, 5, TEnding::Tolerance, "0x1.6a09e667f3bcc908b2fb1366ea96p+0"},
    {"2", TFormat::Reference, 5, TEnding::Tolerance,
     "0x1.6a09e667f3bcc908b2fb1366ea957d3e3adec1757d71d02f5906196ea6edf754p+0"},
    {"0.1", TFormat::Binary32, 5, TEnding::Tolerance, "0x1.43d136p-2"},
    {"0.1", TFormat::Binary64, 6, TEnding::Tolerance, "0x1.43d136248490fp-2"},
    {"0.1", TFormat::X87, 6, TEnding::Tolerance, "0xa.1e89b12424876dap-5"},
    {"0.1", TFormat::Binary128, 6, TEnding::Tolerance, "0x1.43d136248490edb36e896cf3d7bp-2"},
    {"0.1", TFormat::Reference, 6, TEnding::Tolerance,
     "0x5.0f44d8921243b6cdba25b3cf5ec000f3aeaa9d1d59dff97f60b43ecb5eed03ep-4"},
    {"1e30", TFormat::Binary32, 54, TEnding::AtRest, "0x1.c6bf54p+49"},
    {"1e30", TFormat::Binary64, 55, TEnding::Tolerance, "0x1.c6bf52634p+49"},
    {"1e30", TFormat::X87, 55, TEnding::Tolerance, "0xe.35fa931ap+46"},
    {"1e30", TFormat::Binary128, 56, TEnding::Tolerance, "0x1.c6bf52634p+49"},
    {"1e30", TFormat::Reference, 56, TEnding::Tolerance, "0x3.8d7ea4c68p+48"},
    {"1e300", TFormat::Binary32, 0, TEnding::DoesNotFit, ""},
    {"1e300", TFormat::Binary64, 503, TEnding::Tolerance, "0x1.38d352e5096afp+498"},
    {"1e300", TFormat::X87, 503, TEnding::Tolerance, "0x9.c69a97284b578d8p+495"},
    {"1e300", TFormat::Binary128, 504, TEnding::Tolerance, "0x1.38d352e5096af1affe54ec0828a7p+498"},
    {"1e300", TFormat::Reference, 505, TEnding::Tolerance,
     "0x4.e34d4b9425abc6bff953b020a29b77de53ac65fa7ddba23b2e96665bcdbb2998p+496"},
    {"1e4932", TFormat::Binary32, 0, TEnding::DoesNotFit, ""},
    {"1e4932", TFormat::Binary64, 0, TEnding::DoesNotFit, ""},
    {"1e4932", TFormat::X87, 8197, TEnding::Tolerance, "0xe.ab388127bccaff7p+8188"},
    {"1e4932", TFormat::Binary128, 8198, TEnding::Tolerance,
     "0x1.d5671024f7995fee2ccec7228574p+8191"},
    {"1e4932", TFormat::Reference, 8200, TEnding::AtRest,
     "0xe.ab388127bccaff71667639142b9fbae775ec9995e1039faaca87dcaef74e3cap+8188"},
    {"4", TFormat::Binary32, 4, TEnding::Tolerance, "0x1p+1"},
    {"4", TFormat::Binary64, 6, TEnding::Tolerance, "0x1p+1"},
    {"4", TFormat::X87, 6, TEnding::Tolerance, "0x8p-2"},
    {"4", TFormat::Binary128, 6, TEnding::Tolerance, "0x1p+1"},
    {"4", TFormat::Reference, 6, TEnding::Tolerance,
     "0x2.000000000000000000000000000000000000000000000000008b90cd3b994458p+0"},
    {"1e-17", TFormat::Binary32, 33, TEnding::AtRest, "0x1.b29ecp-29"},
    {"1e-17", TFormat::Binary64, 32, TEnding::Tolerance, "0x1.b29ec0fbe4534p-29"},
    {"1e-17", TFormat::X87, 32, TEnding::Tolerance, "0xd.94f607df2299c53p-32"},
    {"1e-17", TFormat::Binary128, 32, TEnding::Tolerance, "0x1.b29ec0fbe45338a64d4850406d32p-29"},
    {"1e-17", TFormat::Reference, 32, TEnding::Tolerance,
     "0xd.94f607df2299c5326a428203699562034eec57c35e1b9fb1113d80d3e192e4p-32"},
    {"1e-40", TFormat::Binary32, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"1e-40", TFormat::Binary64, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"1e-40", TFormat::X87, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"1e-40", TFormat::Binary128, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"1e-40", TFormat::Reference, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"4.9e-324", TFormat::Binary32, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"4.9e-324", TFormat::Binary64, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"4.9e-324", TFormat::X87, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"4.9e-324", TFormat::Binary128, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"4.9e-324", TFormat::Reference, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"3.6e-4951", TFormat::Binary32, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"3.6e-4951", TFormat::Binary64, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"3.6e-4951", TFormat::X87, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"3.6e-4951", TFormat::Binary128, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"3.6e-4951", TFormat::Reference, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"6.5e-4966", TFormat::Binary32, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"6.5e-4966", TFormat::Binary64, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"6.5e-4966", TFormat::X87, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"6.5e-4966", TFormat::Binary128, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"6.5e-4966", TFormat::Reference, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"3.4028234663852886e38", TFormat::Binary32, 69, TEnding::AtRest, "0x1p+64"},
    {"3.4028234663852886e38", TFormat::Binary64, 69, TEnding::Tolerance, "0x1.fffffeffffffcp+63"},
    {"3.4028234663852886e38", TFormat::X87, 69, TEnding::Tolerance, "0xf.fffff7fffffe005p+60"},
    {"3.4028234663852886e38", TFormat::Binary128, 71, TEnding::AtRest,
     "0x1.fffffeffffffc00a350124971e14p+63"},
    {"3.4028234663852886e38", TFormat::Reference, 70, TEnding::Tolerance,
     "0xf.fffff7fffffe0051a80924b8f09c90a914bec8b17cb0476d011bf3ae6e1ebc2p+60"},
    {"1.7976931348623157e308", TFormat::Binary32, 0, TEnding::DoesNotFit, ""},
    {"1.7976931348623157e308", TFormat::Binary64, 518, TEnding::AtRest, "0x1p+512"},
    {"1.7976931348623157e308", TFormat::X87, 517, TEnding::Tolerance, "0xf.ffffffffffffbd6p+508"},
    {"1.7976931348623157e308", TFormat::Binary128, 519, TEnding::AtRest,
     "0x1.fffffffffffff7ac6b26715bb514p+511"},
    {"1.7976931348623157e308", TFormat::Reference, 519, TEnding::Tolerance,
     "0xf.ffffffffffffbd6359338adda8a5e66bc2c3bcef0b00b0cb18d82f52f162f25p+508"},
    {"1.189731495357231765e4932", TFormat::Binary32, 0, TEnding::DoesNotFit, ""},
    {"1.189731495357231765e4932", TFormat::Binary64, 0, TEnding::DoesNotFit, ""},
    {"1.189731495357231765e4932", TFormat::X87, 8198, TEnding::AtRest, "0x8p+8189"},
    {"1.189731495357231765e4932", TFormat::Binary128, 8199, TEnding::AtRest,
     "0x1.fffffffffffffffeab99171fc33ap+8191"},
    {"1.189731495357231765e4932", TFormat::Reference, 8200, TEnding::AtRest,
     "0xf.fffffffffffffff55cc8b8fe19d22e400db9c63002e83470359d68486298f5cp+8188"},
    {"1.18973149535723176508575932662800702e4932", TFormat::Binary32, 0, TEnding::DoesNotFit, ""},
    {"1.18973149535723176508575932662800702e4932", TFormat::Binary64, 0, TEnding::DoesNotFit, ""},
    {"1.18973149535723176508575932662800702e4932", TFormat::X87, 0, TEnding::DoesNotFit, ""},
    {"1.18973149535723176508575932662800702e4932", TFormat::Binary128, 8199, TEnding::AtRest,
     "0x1p+8192"},
    {"1.18973149535723176508575932662800702e4932", TFormat::Reference, 8199, TEnding::Tolerance,
     "0xf.fffffffffffffffffffffffffffc21fef8048a18407cdba56507f6fab12a934p+8188"},
    {"16384", TFormat::Binary32, 11, TEnding::Tolerance, "0x1p+7"},
    {"16384", TFormat::Binary64, 12, TEnding::Tolerance, "0x1p+7"},
    {"16384", TFormat::X87, 12, TEnding::Tolerance, "0x8p+4"},
    {"16384", TFormat::Binary128, 12, TEnding::Tolerance, "0x1p+7"},
    {"16384", TFormat::Reference, 12, TEnding::Tolerance,
     "0x8.000000000000000000000000000000000000000000000a10a4e94bfb664bf36p+4"},
    {"-4", TFormat::Binary32, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"-4", TFormat::Binary64, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"-4", TFormat::X87, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"-4", TFormat::Binary128, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"-4", TFormat::Reference, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"0", TFormat::Binary32, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"0", TFormat::Binary64, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"0", TFormat::X87, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"0", TFormat::Binary128, 0, TEnding::BelowTolerance, "0x0p+0"},
    {"0", TFormat::Reference, 0, TEnding::BelowTolerance, "0x0p+0"},
};

class KnownRuns : public testing::TestWithParam<TKnownRun> {};

TEST_P(KnownRuns, CountEndingAndRootAsWorkedOutApart) {
    const TKnownRun &known = GetParam();
    const std::unique_ptr<TFormatRun> run = RunInFormat(known.format, Typed(known.x));
    EXPECT_EQ(run->Steps(), known.steps);
    EXPECT_EQ(run->Ending(), known.ending);
    if (known.ending == TEnding::DoesNotFit) {
        EXPECT_EQ(run->RowCount(), 0);
        EXPECT_EQ(run->RootText(), "");
        return;
    }
    EXPECT_EQ(run->RowCount(), known.steps + 1);
    EXPECT_LT(run->Steps(), run->StepBound());
    EXPECT_TRUE(SameValue(run->RootText(), known.root, run->Precision()))
        << run->RootText() << " against " << known.root;
}

INSTANTIATE_TEST_SUITE_P(Table, KnownRuns, testing::ValuesIn(kKnownRuns));

// The x87's run is the main window's, pair by pair, for X read as the window reads it.
TEST(X87Run, EveryPairIsTheMainWindows) {
    for (const char *text : {"2", "0.1", "4", "100", "1e30", "16384", "16385", "1e300", "1e4932",
                             "1.189731495357231765e4932", "1e-17", "123456789.123456789"}) {
        Extended X = 0;
        ASSERT_TRUE(TryStrToFloat(text, X, "."));
        const TFormatRunOf<Extended> run(TFormat::X87, Typed(text), TFormatNumbers<Extended>());
        ASSERT_TRUE(run.X().has_value());
        EXPECT_TRUE(*run.X() == X) << text;
        std::int32_t count = -1;
        const Extended root = GeometricRoot(X, count);
        EXPECT_EQ(run.Steps(), count) << text;
        EXPECT_TRUE(*run.Root() == root) << text;
        TRectangleSequence sides(X);
        for (int row = 0;; ++row) {
            ASSERT_LT(row, run.RowCount()) << text;
            EXPECT_TRUE(run.P(row) == sides.P() && run.Q(row) == sides.Q()) << text << " " << row;
            if (sides.Ended()) {
                EXPECT_EQ(row, run.RowCount() - 1) << text;
                break;
            }
            sides.Next();
        }
    }
}

// The shortest texts of FLT_MAX, DBL_MAX and the x87's LDBL_MAX as std::to_chars writes them, and
// of FLT128_MAX from libquadmath's %.34Qg, the fewest digits that read back to it.
TEST(FormatRun, LargestValues) {
    const TTypedNumber X = Typed("1e4999");
    const std::pair<TFormat, const char *> largest[] = {
        {TFormat::Binary32, "3.4028235e+38"},
        {TFormat::Binary64, "1.7976931348623157e+308"},
        {TFormat::X87, "1.189731495357231765e+4932"},
        {TFormat::Binary128, "1.189731495357231765085759326628007e+4932"},
    };
    for (const auto &[format, text] : largest) {
        const std::unique_ptr<TFormatRun> run = RunInFormat(format, X);
        EXPECT_EQ(run->Ending(), TEnding::DoesNotFit);
        EXPECT_EQ(run->LargestText(), text);
        EXPECT_EQ(EndingText(*run, ","), "не помещается: |X| больше " + WithSeparator(text, ","));
    }
    // The reference's range reaches far beyond.
    EXPECT_EQ(RunInFormat(TFormat::Reference, X)->Ending(), TEnding::AtRest);
}

// The hardware's binary formats as IEEE 754 describes them, the x87's with its 64 bits.
struct TBinaryFormat {
    const char *name;
    TFormat format;
    int precision;
    int exponentBits;
};

const TBinaryFormat kBinaryFormats[] = {{"Binary32", TFormat::Binary32, 24, 8},
                                        {"Binary64", TFormat::Binary64, 53, 11},
                                        {"X87", TFormat::X87, 64, 15},
                                        {"Binary128", TFormat::Binary128, 113, 15}};

// Where two neighbours k × 2^e and (k + 1) × 2^e lie in a format.
enum class TNeighbours {
    OneAndAbove,        // 1 (even) and the value after it
    OddAboveOne,        // the value after 1 (odd) and the next
    LargestAndBeyond,   // the largest value (odd) and 2^(emax + 1), where an overflow begins
    LargestSubnormal,   // the largest subnormal (odd) and the smallest normal value
    SmallestSubnormals, // the smallest subnormal (odd) and twice it
    ZeroAndTheSmallest, // 0 (even) and the smallest subnormal
};

const std::pair<const char *, TNeighbours> kNeighbours[] = {
    {"OneAndAbove", TNeighbours::OneAndAbove},
    {"OddAboveOne", TNeighbours::OddAboveOne},
    {"LargestAndBeyond", TNeighbours::LargestAndBeyond},
    {"LargestSubnormal", TNeighbours::LargestSubnormal},
    {"SmallestSubnormals", TNeighbours::SmallestSubnormals},
    {"ZeroAndTheSmallest", TNeighbours::ZeroAndTheSmallest},
};

void PrintTo(const TBinaryFormat &format, std::ostream *out) {
    *out << format.name;
}

void PrintTo(const std::pair<const char *, TNeighbours> &neighbours, std::ostream *out) {
    *out << neighbours.first;
}

// `value` written out exactly with `places` decimals.
std::string Exactly(mpfr_srcptr value, int places) {
    return FormattedText(value, std::chars_format::fixed, places);
}

// X typed as the midpoint between two neighbours written out in full, and as texts a hair below
// and above it (by 10^-40 of it or less, far below the precision of any format here, binary128's
// included): read once, correctly rounded, the midpoint goes to the even neighbour and the others
// to the nearer one. A reading that rounds first into a wider format lands on the midpoint itself
// and goes to the even neighbour from both sides: binary32 through binary64, binary64 and the
// x87 through binary128. The main window's reader is held to the x87's rows too.
class ReadNearAMidpoint : public testing::TestWithParam<
                              std::tuple<TBinaryFormat, std::pair<const char *, TNeighbours>>> {};

TEST_P(ReadNearAMidpoint, RoundsOnceToTheNearerNeighbour) {
    const TBinaryFormat &f = std::get<0>(GetParam());
    const TNeighbours where = std::get<1>(GetParam()).second;
    const MpfrFormat format = MpfrFormat::Ieee(f.precision, f.exponentBits);
    const long p = f.precision;
    const long bias = (1L << (f.exponentBits - 1)) - 1;
    const long smallestSubnormal = 2 - bias - p; // its binary exponent
    const MpfrWideRange range;
    MpfrNumber k(p + 2);
    long e = smallestSubnormal;
    switch (where) {
    case TNeighbours::OneAndAbove:
    case TNeighbours::OddAboveOne:
        mpfr_set_ui_2exp(k.Get(), 1, p - 1, MPFR_RNDN);
        mpfr_add_ui(k.Get(), k.Get(), where == TNeighbours::OddAboveOne ? 1 : 0, MPFR_RNDN);
        e = 1 - p;
        break;
    case TNeighbours::LargestAndBeyond:
        mpfr_set_ui_2exp(k.Get(), 1, p, MPFR_RNDN);
        mpfr_sub_ui(k.Get(), k.Get(), 1, MPFR_RNDN);
        e = bias - (p - 1);
        break;
    case TNeighbours::LargestSubnormal:
        mpfr_set_ui_2exp(k.Get(), 1, p - 1, MPFR_RNDN);
        mpfr_sub_ui(k.Get(), k.Get(), 1, MPFR_RNDN);
        break;
    case TNeighbours::SmallestSubnormals:
        mpfr_set_ui(k.Get(), 1, MPFR_RNDN);
        break;
    case TNeighbours::ZeroAndTheSmallest:
        mpfr_set_ui(k.Get(), 0, MPFR_RNDN);
        break;
    }
    // Exact at p + 2 bits: the neighbours, the midpoint (2k + 1) × 2^(e - 1) and k / 2.
    MpfrNumber lower(p + 2);
    MpfrNumber upper(p + 2);
    MpfrNumber midpoint(p + 2);
    MpfrNumber half(p + 2);
    mpfr_mul_2si(lower.Get(), k.Get(), e, MPFR_RNDN);
    mpfr_add_ui(upper.Get(), k.Get(), 1, MPFR_RNDN);
    mpfr_mul_2si(upper.Get(), upper.Get(), e, MPFR_RNDN);
    mpfr_add(midpoint.Get(), lower.Get(), upper.Get(), MPFR_RNDN);
    mpfr_div_2ui(midpoint.Get(), midpoint.Get(), 1, MPFR_RNDN);
    mpfr_div_2ui(half.Get(), k.Get(), 1, MPFR_RNDN);
    const bool lowerIsEven = mpfr_integer_p(half.Get()) != 0;

    // The midpoint's last bit is 2^(e - 1): 1 - e decimals, the last a 5, or a whole number.
    const int places = e < 1 ? static_cast<int>(1 - e) : 0;
    const std::string exactly = Exactly(midpoint.Get(), places);
    const std::string zeros(40, '0');
    const std::string nines(40, '9');
    const std::string above = exactly + (places == 0 ? "." : "") + zeros + "1";
    std::string below;
    if (places > 0) {
        below = exactly;
        below.back() = '4';
        below += nines;
    } else {
        MpfrNumber less(mpfr_get_exp(midpoint.Get()) + 2);
        mpfr_sub_ui(less.Get(), midpoint.Get(), 1, MPFR_RNDN);
        below = Exactly(less.Get(), 0) + "." + nines;
    }

    // The upper neighbour of the largest value is beyond the range: X does not fit.
    const bool upperBeyond = where == TNeighbours::LargestAndBeyond;
    const struct {
        const char *what;
        const std::string &text;
        bool upper;
    } texts[] = {{"a hair below the midpoint", below, false},
                 {"the midpoint", exactly, !lowerIsEven},
                 {"a hair above the midpoint", above, true}};
    for (const auto &t : texts) {
        SCOPED_TRACE(std::string(t.what) + ": " + t.text.substr(0, 60) + "…");
        const mpfr_srcptr expected = t.upper ? upper.Get() : lower.Get();
        const bool beyond = t.upper && upperBeyond;
        const std::unique_ptr<TFormatRun> run = RunInFormat(f.format, Typed(t.text));
        if (beyond)
            EXPECT_EQ(run->Ending(), TEnding::DoesNotFit);
        else
            EXPECT_EQ(run->XText(), ShortestText(expected, format));
        if (f.format == TFormat::X87) {
            Extended X = 0;
            const bool read = TryStrToFloat(t.text, X, ".");
            EXPECT_EQ(read, !beyond);
            if (read && !beyond) {
                EXPECT_TRUE(mpfr_equal_p(ToMpfr(SoftExtended(X)).Get(), expected))
                    << "the main window read "
                    << ShortestText(ToMpfr(SoftExtended(X)).Get(), format);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ReadNearAMidpoint,
                         testing::Combine(testing::ValuesIn(kBinaryFormats),
                                          testing::ValuesIn(kNeighbours)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).first;
                         });

TEST(FormatRun, ReferencePrecisionIsTheChosenOne) {
    for (const int bits : {2, 3, 24, 256, 4096}) {
        const std::unique_ptr<TFormatRun> run = RunInFormat(TFormat::Reference, Typed("2"), bits);
        EXPECT_EQ(run->Precision(), bits);
        EXPECT_TRUE(run->Ending() == TEnding::Tolerance || run->Ending() == TEnding::AtRest);
    }
}

// No run comes back to an earlier pair of sides (FormatRun.cpp shows why), so the only other way
// out of a run that never ends would be the bound. Where the sides come to rest a unit or two from
// √X is where they could go round instead; at a few bits every X from 1 to 4, which holds every
// significand at both parities of the exponent (the iteration near √X is the same for 4X), can be
// run, in the reference at that precision.
TEST(FormatRun, EverySignificandOfAFewBitsEndsBeforeTheBound) {
    for (int bits = kLeastReferenceBits; bits <= 14; ++bits) {
        const long significands = 1L << (bits - 1);
        for (long i = 0; i < 2 * significands; ++i) {
            // X = (significands + i mod significands) / significands · 2^(i / significands):
            // written exactly, its 13 binary places at most in 16 decimal ones.
            const long whole = significands + i % significands;
            const double x = std::ldexp(static_cast<double>(whole),
                                        static_cast<int>(i / significands) - (bits - 1));
            // printf's fixed form, exact here: libc++ 14 (WebAssembly's) has no to_chars for it.
            char text[64];
            std::snprintf(text, sizeof text, "%.16f", x);
            const std::unique_ptr<TFormatRun> run =
                RunInFormat(TFormat::Reference, Typed(text), bits);
            ASSERT_TRUE(run->Ending() == TEnding::AtRest || run->Ending() == TEnding::Tolerance)
                << bits << " bits, X = " << text << ": " << EndingText(*run, ".");
        }
    }
}

// ---- Digits and units ----

// Around 1000 against 1001 the error is 1 and 10^3 · 1 is exactly 1000: the comparison decides.
TEST(RootAccuracy, CorrectDigitsAtAPowerOfTenExactly) {
    const MpfrNumber root = Hexadecimal("0x3e8", 64);
    EXPECT_EQ(CorrectDigits(Hexadecimal("0x3e9", 64).Get(), root.Get()),
              (TCorrectDigits{false, 3}));
    EXPECT_EQ(CorrectDigits(Hexadecimal("0x3e9.0000000001", 64).Get(), root.Get()),
              (TCorrectDigits{false, 2}));
    EXPECT_EQ(CorrectDigits(Hexadecimal("0x3e8.ffffffffff", 64).Get(), root.Get()),
              (TCorrectDigits{false, 3}));
    EXPECT_EQ(CorrectDigits(root.Get(), root.Get()), (TCorrectDigits{true, 0}));
    EXPECT_EQ(CorrectDigits(Hexadecimal("0xbb9", 64).Get(), root.Get()),
              (TCorrectDigits{false, 0}));
}

// √6.25 = 2.5, and 2.75 lies exactly a tenth of it away: one digit; a hair further, none; a hair
// nearer, still one. 2.5 + 2^-32 lies 9.3e-11 of it away: ten.
TEST(RootAccuracy, CorrectDigitsOfTheTypedRoot) {
    const TTypedNumber X = Typed("6.25");
    const auto digits = [&](const char *root) {
        return CorrectDigitsOfSquareRoot(Hexadecimal(root, 80).Get(), X);
    };
    EXPECT_EQ(digits("0x2.c"), (TCorrectDigits{false, 1}));
    EXPECT_EQ(digits("0x2.c0000001"), (TCorrectDigits{false, 0}));
    EXPECT_EQ(digits("0x2.bfffffff"), (TCorrectDigits{false, 1}));
    EXPECT_EQ(digits("0x2.8"), (TCorrectDigits{true, 0}));
    EXPECT_EQ(digits("0x2.80000001"), (TCorrectDigits{false, 10}));
    EXPECT_EQ(CorrectDigitsOfSquareRoot(Hexadecimal("0x2", 8).Get(), Typed("-4")), std::nullopt);
    EXPECT_EQ(CorrectDigitsOfSquareRoot(Hexadecimal("0x0", 8).Get(), Typed("0")),
              (TCorrectDigits{true, 0}));
    EXPECT_EQ(CorrectDigitsOfSquareRoot(Hexadecimal("0x0", 8).Get(), Typed("1e-20")),
              (TCorrectDigits{false, 0}));
    // Exact squares typed with trailing zeros and with a negative exponent.
    EXPECT_EQ(CorrectDigitsOfSquareRoot(Hexadecimal("0x1p+0", 8).Get(), Typed("1.0000")),
              (TCorrectDigits{true, 0}));
    EXPECT_EQ(CorrectDigitsOfSquareRoot(Hexadecimal("0x1.8p+0", 8).Get(), Typed("225e-2")),
              (TCorrectDigits{true, 0}));
}

TEST(RootAccuracy, UnitsInTheLastPlaceOfBinary32) {
    const MpfrFormat binary32 = MpfrFormat::Ieee(24, 8);
    const auto units = [&](const char *from, const char *to) {
        return UnitsInTheLastPlace(Hexadecimal(from, 24).Get(), Hexadecimal(to, 24).Get(),
                                   binary32);
    };
    EXPECT_EQ(units("0x1p0", "0x1.000002p0"), "1");
    EXPECT_EQ(units("0x1p0", "0x1.fffffep-1"), "-1"); // half the spacing below a power of two
    EXPECT_EQ(units("0x1p0", "0x1p1"), "8388608");
    EXPECT_EQ(units("0x1p-126", "0x1.fffffcp-127"), "-1"); // to the largest subnormal
    EXPECT_EQ(units("0x0p0", "0x1p-149"), "1");            // the smallest subnormal
    EXPECT_EQ(units("-0x1p-149", "0x1p-149"), "2");
    EXPECT_EQ(units("0x1.fffffep127", "0x1.fffffep127"), "0");
    const MpfrFormat wide = {8, -100, 100, false};
    EXPECT_EQ(
        UnitsInTheLastPlace(Hexadecimal("0x0p0", 8).Get(), Hexadecimal("0x1p-101", 8).Get(), wide),
        "1");
    EXPECT_EQ(UnitsInTheLastPlace(Hexadecimal("0x1p-101", 8).Get(),
                                  Hexadecimal("0x1p-100", 8).Get(), wide),
              "128");
}

// 10^k rounded to the precision, and its neighbours: the decade is k exactly for the values at
// or above 10^k, k - 1 below it. Whether the rounded power lies above is MPFR's own ternary value
// from reading "1ek", not anything the decade is worked out from.
TEST(DecadesOfMpfr, PowersOfTenAndTheirNeighbours) {
    for (const int precision : {24, 53, 64, 113, 256}) {
        for (long k = -4950; k <= 4932; k += (k > -400 && k < 400) ? 1 : 37) {
            MpfrNumber number(precision);
            const mpfr_ptr power = number.Get();
            const int ternary =
                mpfr_strtofr(power, ("1e" + std::to_string(k)).c_str(), nullptr, 10, MPFR_RNDN);
            EXPECT_EQ(DecadesOf(power).floor, ternary >= 0 ? k : k - 1) << precision << " " << k;
            mpfr_nextabove(power);
            EXPECT_EQ(DecadesOf(power).floor, k) << precision << " " << k << " above";
            mpfr_nextbelow(power);
            mpfr_nextbelow(power);
            EXPECT_EQ(DecadesOf(power).floor, k - 1) << precision << " " << k << " below";
            mpfr_neg(power, power, MPFR_RNDN);
            EXPECT_EQ(DecadesOf(power).floor, k - 1) << precision << " " << k << " negative";
        }
    }
}

// binary64 for X = 2: row 0's P − Q is -1, exactly 10^0, the last row's the spacing of binary64
// below 2, -2^-52.
TEST(FormatRun, DifferenceDecadesOfBinary64) {
    const std::unique_ptr<TFormatRun> run = RunInFormat(TFormat::Binary64, Typed("2"));
    const std::optional<TDecades> first = run->DifferenceDecades(0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->log10, Extended(0));
    EXPECT_EQ(first->floor, 0);
    EXPECT_EQ(first->ceil, 0);
    const std::optional<TDecades> last = run->DifferenceDecades(run->RowCount() - 1);
    ASSERT_TRUE(last.has_value());
    EXPECT_LT(Abs(last->log10 - (-52 * 0.301029995663981195213738894724493027L)), Extended(1e-17L));
    EXPECT_EQ(last->floor, -16);
    EXPECT_EQ(last->ceil, -15);
    // A run whose last sides meet.
    const std::unique_ptr<TFormatRun> four = RunInFormat(TFormat::Binary64, Typed("4"));
    EXPECT_EQ(four->DifferenceDecades(four->RowCount() - 1), std::nullopt);
}

// Whether a shortest text names a power of ten of at least 1: "1", "100", "1e+30".
bool NamesAPowerOfTen(const std::string &text) {
    std::string digits = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t e = digits.find('e');
    if (e != std::string::npos)
        digits = digits.substr(0, e);
    return digits.starts_with('1') && digits.find_first_not_of('0', 1) == std::string::npos &&
           (e == std::string::npos || text[text.find('e') + 1] == '+');
}

// log10 |P − Q| of a row rounded to the nearest Extended and its decade, the largest k with
// 10^k ≤ |P − Q|, from the format's exact value by MPFR's logarithm and exact decade alone, apart
// from the plot's way of finding them.
struct TExactLevel {
    Extended log10;
    long floor;
};

// Each row's, none where P = Q.
template <typename Number>
std::vector<std::optional<TExactLevel>> ExactLevels(const TFormatRunOf<Number> &run,
                                                    const TFormatNumbers<Number> &numbers) {
    std::vector<std::optional<TExactLevel>> levels;
    for (int row = 0; row < run.RowCount(); ++row) {
        const Number difference = run.P(row) - run.Q(row);
        if (difference == numbers.Whole(0)) {
            levels.emplace_back();
            continue;
        }
        const MpfrNumber exact = numbers.Exact(difference);
        MpfrNumber level(64);
        const MpfrWideRange wide;
        mpfr_abs(level.Get(), exact.Get(), MPFR_RNDN);
        mpfr_log10(level.Get(), level.Get(), MPFR_RNDN);
        levels.push_back(TExactLevel{ToExtended(level.Get()), DecadesOf(exact.Get()).floor});
    }
    return levels;
}

// The plot's decades of every row of a run against the exact ones and the shortest text: the
// ceiling is the next decade but at a power of ten, which a binary value can be only from 1 up
// (100 in row 0 for X = 101; -1e+30 in binary64 is near 10^30, not it).
template <typename Number>
void ExpectExactDecades(const char *x, TFormat format, const TFormatNumbers<Number> &numbers) {
    const TFormatRunOf<Number> run(format, Typed(x), numbers);
    const std::vector<std::optional<TExactLevel>> exact = ExactLevels(run, numbers);
    for (int row = 0; row < run.RowCount(); ++row) {
        const std::optional<TDecades> decades = run.DifferenceDecades(row);
        const std::optional<TExactLevel> &level = exact[static_cast<std::size_t>(row)];
        ASSERT_EQ(decades.has_value(), level.has_value()) << x << " " << row;
        if (!decades)
            continue;
        ASSERT_EQ(decades->floor, level->floor) << x << " " << row;
        ASSERT_TRUE(decades->ceil == decades->floor + 1 ||
                    (decades->ceil == decades->floor && NamesAPowerOfTen(run.DifferenceText(row))))
            << x << " " << row << " " << run.DifferenceText(row);
        ASSERT_LE(Abs(decades->log10 - level->log10), Extended(1e-15L)) << x << " " << row;
    }
}

// The plot's decades of every row of wide runs, found between two Extended values where they can
// be; beyond the Extended range (the reference's 1e4940) the exact way answers.
TEST(FormatRun, DifferenceDecadesOfEveryRowAreExact) {
    for (const char *x :
         {"2", "0.1", "1e30", "101", "1e-4940", "1.18973149535723176502e4932", "1e4940"}) {
        ExpectExactDecades(x, TFormat::Binary64, TFormatNumbers<SoftBinary64>());
        ExpectExactDecades(x, TFormat::Binary128, TFormatNumbers<SoftBinary128>());
        ExpectExactDecades(x, TFormat::Reference, TFormatNumbers<WideFloat>(kUsualReferenceBits));
    }
    const std::unique_ptr<TFormatRun> hundred = RunInFormat(TFormat::Binary128, Typed("101"));
    EXPECT_EQ(hundred->DifferenceDecades(0)->floor, 2);
    EXPECT_EQ(hundred->DifferenceDecades(0)->ceil, 2);
}

// ---- Texts ----

TEST(FormatTexts, ComparisonHeaderAndRows) {
    EXPECT_EQ(ComparisonHeader(),
              (std::vector<std::string>{"Формат", "Бит", "Шагов", "Окончание", "Корень",
                                        "Верных цифр", "Ошибка, ulp"}));
    const TTypedNumber X = Typed("2,5", ",");
    EXPECT_EQ(X.Normalised(), "2.5e0");
    // √2.5 = 1.5811388300841896659994467722163592668597775696626…, the x87's root after five
    // replacements 0xc.a62c1d6d2da949p-3 = 1.5811388300841896659837404470749788742978…: they differ
    // by 10^-20.003 of the root (worked out with Python's decimal module).
    EXPECT_EQ(
        ComparisonRow(*RunInFormat(TFormat::X87, X), X, ","),
        (std::vector<std::string>{"x87", "64", "5", "допуск", "1,581138830084189666", "20", "0"}));
    const TTypedNumber huge = Typed("1e300");
    EXPECT_EQ(ComparisonRow(*RunInFormat(TFormat::Binary32, huge), huge, ","),
              (std::vector<std::string>{"binary32", "24", "",
                                        "не помещается: |X| больше 3,4028235e+38", "", "", ""}));
    // Below zero there is no root to show: the run's 0 is not one. Zero, signed or not, has its
    // root 0; a negative text that a format holds as -0 is zero there.
    const TTypedNumber negative = Typed("-4");
    const std::unique_ptr<TFormatRun> belowZero = RunInFormat(TFormat::Binary64, negative);
    EXPECT_TRUE(belowZero->NoRealRoot());
    EXPECT_EQ(ComparisonRow(*belowZero, negative, "."),
              (std::vector<std::string>{"binary64", "53", "0",
                                        "X меньше нуля: действительного корня нет", "", "", ""}));
    for (const char *zero : {"0", "-0"}) {
        const TTypedNumber X = Typed(zero);
        EXPECT_EQ(
            ComparisonRow(*RunInFormat(TFormat::Binary64, X), X, "."),
            (std::vector<std::string>{"binary64", "53", "0", "X меньше допуска", "0", "все", "0"}))
            << zero;
    }
    const TTypedNumber tiny = Typed("-1e-400");
    EXPECT_FALSE(RunInFormat(TFormat::Binary64, tiny)->NoRealRoot());
    EXPECT_TRUE(RunInFormat(TFormat::Reference, tiny)->NoRealRoot());
}

TEST(FormatTexts, ComparisonTableHasARowForEachRun) {
    const TTypedNumber X = Typed("1e30");
    const TFormatRuns runs(X);
    const std::string table = ComparisonTable(runs.Runs(), X, ".");
    EXPECT_TRUE(
        table.starts_with("Формат\tБит\tШагов\tОкончание\tКорень\tВерных цифр\tОшибка, ulp\n"));
    EXPECT_NE(table.find("\nbinary32\t24\t54\tстороны замерли\t1.00000005e+15\t7\t1\n"),
              std::string::npos)
        << table;
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 6);
}

TEST(FormatTexts, FormatNames) {
    for (const TFormatDescriptor &format : kFormats) {
        EXPECT_EQ(FormatNamed(FormatName(format.format)), format.format);
        EXPECT_EQ(FormatNamed(FormatOptionName(format.format)), format.format);
    }
    EXPECT_EQ(FormatName(TFormat::Reference), "эталон");
    EXPECT_EQ(FormatOptionName(TFormat::Reference), "reference");
    EXPECT_EQ(FormatNamed("float"), std::nullopt);
    EXPECT_EQ(FormatNamed(""), std::nullopt);
}

} // namespace
