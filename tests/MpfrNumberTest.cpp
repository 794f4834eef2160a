// MpfrNumber as the standard library uses a value: swapped, sorted, moved about in a growing
// vector, assigned into itself and into a number that was moved from, and destroyed after a move.
// Each number must keep limbs of its own; the sanitizer build catches any held twice.
#include "numbers/Mpfr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

MpfrNumber Number(long value, mpfr_prec_t precision) {
    MpfrNumber number(precision);
    mpfr_set_si(number.Get(), value, MPFR_RNDN);
    return number;
}

// The value and the precision, for one comparison that tells both.
std::string Described(const MpfrNumber &number) {
    char text[64];
    mpfr_snprintf(text, sizeof text, "%.0Rf (%ld bits)", number.Get(),
                  static_cast<long>(number.Precision()));
    return text;
}

std::string Described(long value, mpfr_prec_t precision) {
    return Described(Number(value, precision));
}

// A number moved from is still one: it takes a precision and a value and gives them back.
void ExpectUsable(MpfrNumber &number) {
    mpfr_set_prec(number.Get(), 40);
    mpfr_set_si(number.Get(), -77, MPFR_RNDN);
    EXPECT_EQ(Described(number), Described(-77, 40));
}

TEST(MpfrNumber, SwapExchangesValuesAndPrecisions) {
    MpfrNumber a = Number(3, 20);
    MpfrNumber b = Number(-1000001, 90);
    std::swap(a, b);
    EXPECT_EQ(Described(a), Described(-1000001, 90));
    EXPECT_EQ(Described(b), Described(3, 20));
    std::swap(a, b);
    EXPECT_EQ(Described(a), Described(3, 20));
    EXPECT_EQ(Described(b), Described(-1000001, 90));
}

// Sorting moves numbers into temporaries and back, and swaps them: every value ends in its place
// with its own precision (each value's precision is worked out from the value alone).
TEST(MpfrNumber, SortPutsEveryValueInPlaceWithItsPrecision) {
    constexpr long kCount = 300;
    const auto precisionOf = [](long value) {
        return static_cast<mpfr_prec_t>(16 + value % 7 * 30);
    };
    std::vector<long> values(kCount);
    for (long i = 0; i < kCount; ++i)
        values[static_cast<std::size_t>(i)] = i - kCount / 2;
    std::shuffle(values.begin(), values.end(), std::mt19937_64(27));
    std::vector<MpfrNumber> numbers;
    for (const long value : values)
        numbers.push_back(Number(value, precisionOf(value + kCount)));
    std::sort(numbers.begin(), numbers.end(), [](const MpfrNumber &a, const MpfrNumber &b) {
        return mpfr_less_p(a.Get(), b.Get()) != 0;
    });
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(kCount));
    for (long i = 0; i < kCount; ++i) {
        const long value = i - kCount / 2;
        EXPECT_EQ(Described(numbers[static_cast<std::size_t>(i)]),
                  Described(value, precisionOf(value + kCount)));
    }
}

// The cases of an assignment: copied or moved, into a number, into one that was moved from, or
// into itself.
enum class TAssignment { Copy, Move };
enum class TTarget { Number, MovedFrom, Itself };

struct TAssignCase {
    std::string name;
    TAssignment assignment;
    TTarget target;
};

class AssignmentTest : public testing::TestWithParam<TAssignCase> {};

TEST_P(AssignmentTest, TargetHoldsTheSourcesValueAndBothStayNumbers) {
    const TAssignCase &c = GetParam();
    MpfrNumber source = Number(12345, 70);
    MpfrNumber target = Number(-6, 10);
    if (c.target == TTarget::MovedFrom) {
        const MpfrNumber taken(std::move(target));
        EXPECT_EQ(Described(taken), Described(-6, 10));
    }
    // An alias keeps the compiler from seeing, and refusing, an assignment of a name to itself.
    MpfrNumber &from = c.target == TTarget::Itself ? target : source;
    if (c.target == TTarget::Itself)
        target = Number(12345, 70);
    if (c.assignment == TAssignment::Copy)
        target = from;
    else
        target = std::move(from);
    EXPECT_EQ(Described(target), Described(12345, 70));
    if (c.target != TTarget::Itself && c.assignment == TAssignment::Copy) {
        EXPECT_EQ(Described(source), Described(12345, 70));
    }
    ExpectUsable(source);
    EXPECT_EQ(Described(target), Described(12345, 70)) << "the two share limbs";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssignmentTest,
    testing::Values(
        TAssignCase{"copy_into_a_number", TAssignment::Copy, TTarget::Number},
        TAssignCase{"move_into_a_number", TAssignment::Move, TTarget::Number},
        TAssignCase{"copy_into_a_moved_from_number", TAssignment::Copy, TTarget::MovedFrom},
        TAssignCase{"move_into_a_moved_from_number", TAssignment::Move, TTarget::MovedFrom},
        TAssignCase{"copy_into_itself", TAssignment::Copy, TTarget::Itself},
        TAssignCase{"move_into_itself", TAssignment::Move, TTarget::Itself}),
    [](const testing::TestParamInfo<TAssignCase> &info) { return info.param.name; });

// A number moved from, by construction or by assignment, is a number of its own: it is given a
// value and destroyed apart from the one that took its limbs.
TEST(MpfrNumber, MovedFromIsUsableAndDestroyedOnItsOwn) {
    MpfrNumber taken(1);
    {
        MpfrNumber movedByConstruction = Number(99, 50);
        MpfrNumber movedByAssignment = Number(-42, 30);
        taken = MpfrNumber(std::move(movedByConstruction));
        EXPECT_EQ(Described(taken), Described(99, 50));
        MpfrNumber other(8);
        other = std::move(movedByAssignment);
        EXPECT_EQ(Described(other), Described(-42, 30));
        ExpectUsable(movedByConstruction);
        ExpectUsable(movedByAssignment);
        MpfrNumber fromMovedFrom(std::move(movedByConstruction));
        EXPECT_EQ(Described(fromMovedFrom), Described(-77, 40));
    }
    EXPECT_EQ(Described(taken), Described(99, 50));
}

// A vector that grows moves every number into new storage, again and again.
TEST(MpfrNumber, AGrowingVectorKeepsEveryValue) {
    std::vector<MpfrNumber> numbers;
    for (long i = 0; i < 200; ++i)
        numbers.push_back(Number(i * i, 8 + i));
    for (long i = 0; i < 200; ++i)
        EXPECT_EQ(Described(numbers[static_cast<std::size_t>(i)]), Described(i * i, 8 + i));
}

} // namespace
