// The square root by geometric iterations: the rectangle 1 by X is replaced, step by step, by the
// rectangle of the same area whose one side is the mean of the two sides, until it is a square.
// Plain C++: the window shows its results and draws its sequence of rectangles.
#pragma once

#include "platform/Extended.h"

#include <cstdint>

// The Extended nearest to 1e-17: sides that differ by no more than this make a square.
inline constexpr Extended Tolerance = 1e-17L;

// The rectangles of the iteration for one X, as pairs of sides: P, the mean side, starts at 1,
// Q, the quotient side, starts at X. The root and the picture both walk this one sequence, so
// the picture always draws as many rectangles as the root counts replacements.
class TRectangleSequence {
public:
    explicit TRectangleSequence(Extended X);

    // True once the sides differ by no more than the tolerance, and at once for any X below it.
    // Also true after a replacement that changed neither side: above 16384 the sides may come to
    // rest on the two Extended neighbours of the root, whose spacing exceeds the tolerance.
    bool Ended() const { return ended_; }

    // Replaces the rectangle by the one whose side is the mean of the two sides.
    void Next();

    Extended P() const { return p_; }
    Extended Q() const { return q_; }
    Extended Mean() const { return (p_ + q_) / 2; }

private:
    bool CloseEnough() const;

    Extended x_;
    Extended p_ = 1;
    Extended q_;
    bool ended_;
};

// The root of X and, in `count`, the number of replacements made. Positive zero with a count of 0
// for every X below the tolerance, negative X included.
Extended GeometricRoot(Extended X, std::int32_t &count);
