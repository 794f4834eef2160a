// Decimal texts of binary values through MPFR: the round-trip digit count against the standard
// library's figures and the hardware's own types, the decimal exponent of powers of two against
// exact decades.
#include "numbers/MpfrText.h"
#include "numbers/SoftFloat.h"

#include <gtest/gtest.h>

#include <limits>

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

// The decade of 2^n decided exactly, over every binary exponent of the formats and beyond.
TEST(DecimalExponentOfPowerOfTwo, IsTheExactDecadeOfThePower) {
    const MpfrWideRange range;
    MpfrNumber power(2);
    for (int n = -20000; n <= 20000; ++n) {
        mpfr_set_ui_2exp(power.Get(), 1, n, MPFR_RNDN);
        ASSERT_EQ(DecimalExponentOfPowerOfTwo(n), DecimalDecade(power.Get())) << "2^" << n;
    }
}

} // namespace
