// Puts the floating-point unit into the state every computation here relies on.
#pragma once

#include <cstdint>

// 64-bit significand, round to nearest with ties to even, every fault masked: faults are
// read back from the status flags (see ExtendedMath.h), never trapped.
void InitFloatingPointUnit();

// True when the unit currently works in that state.
bool FloatingPointUnitIsReady();

#if defined(__x86_64__) || defined(__i386__)
// The x87's control word, read and written by the instructions themselves: the same on Linux and
// on Windows, whose C libraries offer no common call (and none there sets the precision on x86-64).
std::uint16_t X87ControlWord();
void SetX87ControlWord(std::uint16_t word);
#endif
