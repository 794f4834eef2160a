// Tests of the short texts of long numbers that the comparison shows: which texts are cut, that
// the digits kept are the text's own leading ones in place or before a moved exponent, and that
// texts that are not numbers are left alone.
#include "steps/ShortNumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds ShortNumberText a table of named cases through one parameterised test and compares each
// result with a written text. A case carries the number, the separator it is written with and two
// limits: how many digits may stay uncut and how many survive a cut. Neighbouring cases sit on
// either side of a limit, so twelve digits stay and thirteen are cut. The others cover moved and
// existing exponents, leading zeros, and words or sentences that must come back unchanged.
struct TShortCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold letters,
    // digits and underscores only, as GoogleTest requires.
    std::string name;
    std::string number;
    // A string rather than a char, because a separator can take several bytes: U+066B takes two in
    // UTF-8.
    std::string separator;
    // The sign does not count towards this limit: -123456789012 has twelve digits and stays whole
    // at 12.
    int most;
    // Digits beyond this number are dropped, not rounded: 16554… kept to 3 gives 1,65 and not
    // 1,66. Leading zeros do not use it up, so -0,00012345678901234 kept to 5 still shows 12345.
    int kept;
    // When the separator moves, the exponent grows by the number of whole digits less one:
    // 12345678901234e+20 has fourteen, so 20 + 13 gives e+33.
    std::string shown;
};

class ShortNumberTextTest : public testing::TestWithParam<TShortCase> {};

// A text that must stay uncut needs no test of its own: its case simply has `shown` equal to
// `number`.
TEST_P(ShortNumberTextTest, KeepsTheLeadingDigitsOfALongNumber) {
    const TShortCase &c = GetParam();
    EXPECT_EQ(ShortNumberText(c.number, c.separator, c.most, c.kept), c.shown);
}

// The reference's root and units in the last place of docs/formats.md's X = 2 and of other X, as
// the comparison writes them.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShortNumberTextTest,
    testing::Values(
        TShortCase{"a_small_count_stays", "-1", ",", 12, 3, "-1"},
        TShortCase{"twelve_digits_stay", "-123456789012", ",", 12, 3, "-123456789012"},
        TShortCase{"thirteen_digits_are_cut", "1234567890123", ",", 12, 3, "1,23\u2026e+12"},
        TShortCase{"the_reference_ulp_for_x_2", "16554122497107065017045574293", ",", 12, 3,
                   "1,65\u2026e+28"},
        TShortCase{"a_negative_count_of_86_digits_below_the_tolerance",
                   "-621654016637102059605633524778827493201154697449308443035335741258330393041"
                   "22067715692",
                   ".", 12, 3, "-6.21\u2026e+85"},
        TShortCase{"binary128s_root_stays", "1,4142135623730950488016887242096982", ",", 36, 36,
                   "1,4142135623730950488016887242096982"},
        TShortCase{"the_reference_root_for_x_2",
                   "1,4142135623730950488016887242096980785696718753772340015610131331132652556"
                   "3033",
                   ",", 36, 36, "1,41421356237309504880168872420969807\u2026"},
        TShortCase{"an_exponent_stays_after_the_cut",
                   "1.090748135619415929432840105825553782081810310431375263366518507576653920"
                   "8038e+2466",
                   ".", 36, 36, "1.09074813561941592943284010582555378\u2026e+2466"},
        TShortCase{"a_negative_exponent_too",
                   "1.00000000000000000000000000000000000074091492269787304578683003863409015224"
                   "72230098685297005e-05",
                   ".", 36, 36, "1.00000000000000000000000000000000000\u2026e-05"},
        TShortCase{"a_long_whole_part_moves_into_the_exponent",
                   "351364182882014425311122238169988293917484087.72394003368165480068665646116"
                   "4656",
                   ".", 36, 36, "3.51364182882014425311122238169988293\u2026e+44"},
        TShortCase{"as_many_whole_digits_as_kept_moves_too",
                   "123456789012345678901234567890123456,7", ",", 36, 36,
                   "1,23456789012345678901234567890123456\u2026e+35"},
        TShortCase{"leading_zeros_are_not_counted", "-0,00012345678901234", ",", 12, 5,
                   "-0,00012345\u2026"},
        TShortCase{"a_whole_exponent_is_added_to", "12345678901234e+20", ",", 12, 3,
                   "1,23\u2026e+33"},
        TShortCase{"a_separator_of_two_bytes", "1\u066b23456789", "\u066b", 5, 3,
                   "1\u066b23\u2026"},
        TShortCase{"all_digits_stays_a_word", "все", ",", 12, 3, "все"},
        TShortCase{"an_ending_stays", "не помещается: |X| больше 3,4028235e+38", ",", 5, 3,
                   "не помещается: |X| больше 3,4028235e+38"},
        TShortCase{"an_empty_cell_stays", "", ",", 12, 3, ""}),
    [](const testing::TestParamInfo<TShortCase> &info) { return info.param.name; });

} // namespace
