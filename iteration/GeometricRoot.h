// The square root by geometric iterations: the rectangle 1 by X is replaced, step by step, by the
// rectangle of the same area whose one side is the mean of the two sides, until it is a square.
// Plain C++: the window shows its results and draws its sequence of rectangles.
#pragma once

#include "numbers/Extended.h"

#include <cstdint>
#include <utility>

// The Extended nearest to 1e-17: sides that differ by no more than this make a square. Written by
// its 64 bits, which every long double holds exactly: where long double is binary128 (wasm32,
// arm64) the decimal literal would be rounded twice, to 113 bits and then to 64.
inline constexpr Extended Tolerance = 0xb.877aa3236a4b449p-60L;

// The pairs of sides of the iteration for one X in any arithmetic: P, the mean side, starts at 1,
// Q, the quotient side, starts at X; each replacement makes P the mean of the two sides and Q the
// side of the same area, X / P, each rounded once in the arithmetic of `Number`. The iteration
// ends once the sides differ by no more than the tolerance, and at once for any X below it; it
// also ends after a replacement that changed neither side: where the spacing of the numbers near
// the root exceeds the tolerance, the sides may come to rest on two neighbours of the root.
template <typename Number> class TSides {
public:
    // `one` is 1 in the arithmetic of X.
    TSides(const Number &X, const Number &tolerance, const Number &one)
        : x_(X), tolerance_(tolerance), p_(one), q_(X),
          ended_(X < tolerance_ || WithinTolerance()) {}

    bool Ended() const { return ended_; }
    // The sides differ by no more than the tolerance.
    bool WithinTolerance() const { return !(Abs(p_ - q_) > tolerance_); }
    // The last replacement changed neither side.
    bool AtRest() const { return atRest_; }

    // Replaces the pair by the mean of the two sides and the side of the same area.
    void Next() {
        Number p = (p_ + q_) / 2;
        Number q = x_ / p;
        atRest_ = p == p_ && q == q_;
        p_ = std::move(p);
        q_ = std::move(q);
        ended_ = atRest_ || WithinTolerance();
    }

    const Number &P() const { return p_; }
    const Number &Q() const { return q_; }
    Number Mean() const { return (p_ + q_) / 2; }

private:
    Number x_;
    Number tolerance_;
    Number p_;
    Number q_;
    bool atRest_ = false;
    bool ended_;
};

// The rectangles of the iteration for one X in Extended, as pairs of sides. The root and the
// picture both walk this one sequence, so the picture always draws as many rectangles as the root
// counts replacements. Above 16384 the sides may come to rest on the two Extended neighbours of
// the root, whose spacing exceeds the tolerance.
class TRectangleSequence : public TSides<Extended> {
public:
    explicit TRectangleSequence(Extended X) : TSides(X, Tolerance, 1) {}
};

// The root of X and, in `count`, the number of replacements made. Positive zero with a count of 0
// for every X below the tolerance, negative X included.
Extended GeometricRoot(Extended X, std::int32_t &count);
