// Decimal texts of binary values through MPFR: the round-trip digit count against the standard
// library's figures and the hardware's own types, the decimal exponent of powers of two against
// exact decades, and shortest texts where the digits found carry into the next power of ten.
#include "numbers/MpfrText.h"
#include "numbers/SoftFloat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(RoundTripDigits, AreTheStandardLibrarysMaxDigits10) {
    EXPECT_EQ(RoundTripDigits(std::numeric_limits<float>::digits),
              std::numeric_limits<float>::max_digits10);
    EXPECT_EQ(RoundTripDigits(std::numeric_limits<double>::digits),
              std::numeric_limits<double>::max_digits10);
    EXPECT_EQ(RoundTripDigits(std::numeric_limits<long double>::digits),
              std::numeric_limits<long double>::max_digits10);
    EXPECT_EQ(RoundTripDigits(Binary32Format::kPrecision), Binary32Format::kMaxDigits10);
    EXPECT_EQ(RoundTripDigits(Binary64Format::kPrecision), Binary64Format::kMaxDigits10);
    EXPECT_EQ(RoundTripDigits(X87Format::kPrecision), X87Format::kMaxDigits10);
    EXPECT_EQ(RoundTripDigits(Binary128Format::kPrecision), Binary128Format::kMaxDigits10);
    // The reference's narrowest and widest: 1 + ⌈2 · log10 2⌉ and 1 + ⌈4096 · log10 2⌉.
    EXPECT_EQ(RoundTripDigits(2), 2);
    EXPECT_EQ(RoundTripDigits(4096), 1235);
}

// The decade of 2^n decided exactly, over every binary exponent of the formats and beyond. For
// n ≠ 0, log10 2^n = n · log10 2 is irrational and at least 10^-10 from a whole number here, so its
// floor from 256 bits is the exact decade.
TEST(DecimalExponentOfPowerOfTwo, IsTheExactDecadeOfThePower) {
    const MpfrWideRange range;
    MpfrNumber power(2);
    MpfrNumber log10(256);
    for (int n = -20000; n <= 20000; ++n) {
        mpfr_set_ui_2exp(power.Get(), 1, n, MPFR_RNDN);
        mpfr_log10(log10.Get(), power.Get(), MPFR_RNDN);
        ASSERT_EQ(DecimalExponentOfPowerOfTwo(n), mpfr_get_si(log10.Get(), MPFR_RNDD)) << "2^" << n;
    }
}

struct NarrowCase {
    const char *name;
    int precision;
    long value;
    const char *shortest;
};

// Values of a narrow reference whose shortest digits round up to a power of ten: "1e+02" reads
// back to 96 in 2 bits. Written out, a whole number has its own exact digits, not one more, and
// the positional form wins a tie of lengths.
class NarrowReference : public testing::TestWithParam<NarrowCase> {};

TEST_P(NarrowReference, WholeNumbersKeepTheirOwnDigits) {
    const NarrowCase &c = GetParam();
    const MpfrFormat format{c.precision, kWideEmin, kWideEmax, false};
    MpfrNumber value(c.precision);
    ASSERT_EQ(mpfr_set_si(value.Get(), c.value, MPFR_RNDN), 0);
    EXPECT_EQ(ShortestText(value.Get(), format), c.shortest);
    mpfr_neg(value.Get(), value.Get(), MPFR_RNDN);
    EXPECT_EQ(ShortestText(value.Get(), format), std::string("-") + c.shortest);
}

INSTANTIATE_TEST_SUITE_P(Table, NarrowReference,
                         testing::Values(NarrowCase{"Carry2Bits", 2, 96, "96"},
                                         NarrowCase{"Carry5Bits", 5, 992, "992"},
                                         NarrowCase{"Carry9Bits", 9, 9984, "9984"},
                                         NarrowCase{"TieOfLengths2Bits", 2, 98304, "98304"},
                                         NarrowCase{"TieOfLengths10Bits", 10, 99968, "99968"},
                                         NarrowCase{"NoCarry2Bits", 2, 128, "128"},
                                         NarrowCase{"ScientificShorter2Bits", 2, 196608, "2e+05"}),
                         [](const testing::TestParamInfo<NarrowCase> &info) {
                             return info.param.name;
                         });

} // namespace
