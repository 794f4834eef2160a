// Extended arithmetic whose faults surface as exceptions: an invalid operation, a division by
// zero or an overflow is read from the unit's status flags after the operation and thrown.
#pragma once

#include "Extended.h"

#include <stdexcept>

class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

namespace ExtendedMath {

void ClearFaults();
// Throws for a fault raised since ClearFaults(): invalid first, then zero divide, then overflow.
void ThrowRaisedFault();

// Keeps the compiler from moving the computation of `value` across the flag accesses.
template <typename T> inline void Fence(T &value) {
    asm volatile("" : "+m"(value));
}

} // namespace ExtendedMath

// Runs `operation` (which returns an Extended) and throws the fault it raised, if any.
template <typename Operation> Extended Checked(Operation operation) {
    ExtendedMath::ClearFaults();
    Extended result = operation();
    ExtendedMath::Fence(result);
    ExtendedMath::ThrowRaisedFault();
    return result;
}

// The correctly rounded square root. EInvalidOp for a negative operand; -0 gives -0.
Extended Sqrt(Extended x);
