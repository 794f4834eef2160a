#include "FloatingPointUnit.h"

#include <cfenv>

// On x86 the x87 unit computes the native Extended; elsewhere the soft Extended rounds as it
// should by itself, and only the hardware's rounding of doubles (pixels) is set here.
#if defined(__x86_64__) || defined(__i386__)

namespace {

// The control word's fields, as Intel's manual numbers its bits.
constexpr std::uint16_t kPrecisionMask = 0x0300;
constexpr std::uint16_t kPrecisionExtended = 0x0300; // 64-bit significand
constexpr std::uint16_t kRoundingMask = 0x0C00;
constexpr std::uint16_t kRoundToNearest = 0x0000;
// Invalid operation, denormal operand, zero divide, overflow, underflow, precision.
constexpr std::uint16_t kAllMasked = 0x003F;

} // namespace

std::uint16_t X87ControlWord() {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87ControlWord(std::uint16_t word) {
    __asm__ volatile("fldcw %0" : : "m"(word));
}

void InitFloatingPointUnit() {
    const auto word =
        static_cast<std::uint16_t>((X87ControlWord() & ~(kPrecisionMask | kRoundingMask)) |
                                   kPrecisionExtended | kRoundToNearest | kAllMasked);
    SetX87ControlWord(word);
    std::fesetround(FE_TONEAREST); // the SSE unit too, for the integer conversions
    std::feclearexcept(FE_ALL_EXCEPT);
}

bool FloatingPointUnitIsReady() {
    const std::uint16_t word = X87ControlWord();
    return (word & kPrecisionMask) == kPrecisionExtended &&
           (word & kRoundingMask) == kRoundToNearest && (word & kAllMasked) == kAllMasked &&
           std::fegetround() == FE_TONEAREST;
}

#else

void InitFloatingPointUnit() {
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

bool FloatingPointUnitIsReady() {
    return std::fegetround() == FE_TONEAREST;
}

#endif
