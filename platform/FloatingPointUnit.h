// Puts the floating-point unit into the state every computation here relies on.
#pragma once

// 64-bit significand, round to nearest with ties to even, every fault masked: faults are
// read back from the status flags (see ExtendedMath.h), never trapped.
void InitFloatingPointUnit();

// True when the unit currently works in that state.
bool FloatingPointUnitIsReady();
