#include "FloatingPointUnit.h"

#include <cfenv>

// On x86 the x87 unit computes the native Extended; elsewhere the soft Extended rounds as it
// should by itself, and only the hardware's rounding of doubles (pixels) is set here.
#if defined(__x86_64__) || defined(__i386__)

#include <fpu_control.h>

namespace {

constexpr fpu_control_t kPrecisionMask = _FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE;
constexpr fpu_control_t kRoundingMask = _FPU_RC_NEAREST | _FPU_RC_DOWN | _FPU_RC_UP | _FPU_RC_ZERO;
constexpr fpu_control_t kAllMasked =
    _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;

fpu_control_t ControlWord() {
    fpu_control_t word;
    _FPU_GETCW(word);
    return word;
}

} // namespace

void InitFloatingPointUnit() {
    fpu_control_t word = ControlWord();
    word =
        (word & ~(kPrecisionMask | kRoundingMask)) | _FPU_EXTENDED | _FPU_RC_NEAREST | kAllMasked;
    _FPU_SETCW(word);
    std::fesetround(FE_TONEAREST); // the SSE unit too, for the integer conversions
    std::feclearexcept(FE_ALL_EXCEPT);
}

bool FloatingPointUnitIsReady() {
    const fpu_control_t word = ControlWord();
    return (word & kPrecisionMask) == _FPU_EXTENDED && (word & kRoundingMask) == _FPU_RC_NEAREST &&
           (word & kAllMasked) == kAllMasked && std::fegetround() == FE_TONEAREST;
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
