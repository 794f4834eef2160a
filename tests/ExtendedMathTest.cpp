// Extended arithmetic with faults as exceptions, and the state of the floating-point unit.
#include "numbers/ExtendedMath.h"
#include "numbers/FloatingPointUnit.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

constexpr Extended kMax = std::numeric_limits<Extended>::max();

TEST(Sqrt, IsCorrectlyRoundedAndKeepsNegativeZero) {
    EXPECT_EQ(Sqrt(4), 2);
    EXPECT_EQ(Sqrt(2), 1.41421356237309504876L);
    EXPECT_EQ(Sqrt(0x1p-16444L), 0x1p-8222L) << "subnormals are roots like any other";
    const Extended negativeZero = Sqrt(-0.0L);
    EXPECT_EQ(negativeZero, 0);
    EXPECT_TRUE(SignBit(negativeZero));
}

TEST(Sqrt, OfANegativeNumberIsAnInvalidOperation) {
    for (const Extended x : std::initializer_list<Extended>{-4.0L, -0x1p-16445L, -kMax}) {
        try {
            Sqrt(x);
            ADD_FAILURE() << "no error for " << static_cast<double>(x);
        } catch (const EInvalidOp &error) {
            EXPECT_STREQ(error.what(), "Invalid floating point operation");
        }
    }
}

TEST(Checked, TurnsEachFaultIntoItsErrorClass) {
    Extended zero = 0;
    ExtendedMath::Fence(zero);
    Extended big = kMax;
    ExtendedMath::Fence(big);
    EXPECT_THROW(Checked([&] { return 1 / zero; }), EZeroDivide);
    EXPECT_THROW(Checked([&] { return big * 2; }), EOverflow);
    EXPECT_THROW(Checked([&] { return zero / zero; }), EInvalidOp);
    EXPECT_EQ(Checked([&] { return big / 2; }), kMax / 2);
}

// What the error box shows for a real fault, caught by the errors' common base.
TEST(Checked, EachFaultCarriesItsMessage) {
    Extended zero = 0;
    ExtendedMath::Fence(zero);
    Extended big = kMax;
    ExtendedMath::Fence(big);
    const struct {
        std::function<Extended()> fault;
        const char *message;
    } cases[] = {{[&] { return zero / zero; }, "Invalid floating point operation"},
                 {[&] { return 1 / zero; }, "Floating point division by zero"},
                 {[&] { return big * 2; }, "Floating point overflow"}};
    for (const auto &c : cases) {
        try {
            Checked(c.fault);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const EMathError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(Checked, UnderflowAndInexactRaiseNothing) {
    Extended tiny = 0x1p-16440L;
    ExtendedMath::Fence(tiny);
    Extended three = 3;
    ExtendedMath::Fence(three);
    EXPECT_NO_THROW(Checked([&] { return tiny / 1e10L; }));
    EXPECT_NO_THROW(Checked([&] { return 1 / three; }));
}

TEST(Checked, IgnoresFaultsRaisedBeforeIt) {
    Extended zero = 0;
    ExtendedMath::Fence(zero);
    Extended earlier = 1 / zero;
    ExtendedMath::Fence(earlier);
    (void)earlier;
    EXPECT_NO_THROW(Checked([] { return 1.0L; }));
}

void ExpectFullPrecisionRoundToNearest() {
    Extended one = 1;
    ExtendedMath::Fence(one);
    Extended three = 3;
    ExtendedMath::Fence(three);
    EXPECT_EQ(one / three, 0x1.5555555555555556p-2L) << "64-bit significand, ties to nearest";
}

#if defined(__x86_64__) || defined(__i386__)

// States a start-up or a library may leave, by the x87 control word's documented bits: precision
// in bits 8-9 (00 single, 10 double, 11 extended), rounding in bits 10-11 (00 nearest, 01 down,
// 10 up, 11 toward zero), the six exception masks in bits 0-5. 0x027F is what 64-bit Windows
// starts a thread with.
TEST(FloatingPointUnit, InitRestoresFullPrecisionAndRoundToNearest) {
    const std::uint16_t saved = X87ControlWord();
    for (const std::uint16_t word : {0x027F, 0x0A7F, 0x0C7F, 0x0772, 0x0340}) {
        std::feclearexcept(FE_ALL_EXCEPT); // nothing pending that an unmasked fault would trap
        SetX87ControlWord(word);
        EXPECT_FALSE(FloatingPointUnitIsReady()) << std::hex << word;

        InitFloatingPointUnit();
        EXPECT_TRUE(FloatingPointUnitIsReady()) << std::hex << word;
        EXPECT_EQ(X87ControlWord() & 0x0F3F, 0x033F) << std::hex << word;
        ExpectFullPrecisionRoundToNearest();
    }
    SetX87ControlWord(saved);
}

#elif !defined(__wasm__)

TEST(FloatingPointUnit, InitRestoresRoundToNearest) {
    std::fesetround(FE_UPWARD);
    EXPECT_FALSE(FloatingPointUnitIsReady());

    InitFloatingPointUnit();
    EXPECT_TRUE(FloatingPointUnitIsReady());
    ExpectFullPrecisionRoundToNearest();
}

#else

// WebAssembly has no rounding modes to set: it always rounds to nearest.
TEST(FloatingPointUnit, InitLeavesRoundToNearest) {
    InitFloatingPointUnit();
    EXPECT_TRUE(FloatingPointUnitIsReady());
    ExpectFullPrecisionRoundToNearest();
}

#endif

} // namespace
