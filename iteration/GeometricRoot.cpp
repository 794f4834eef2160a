#include "GeometricRoot.h"

TRectangleSequence::TRectangleSequence(Extended X)
    : x_(X), q_(X), ended_(X < Tolerance || CloseEnough()) {}

bool TRectangleSequence::CloseEnough() const {
    return !(Abs(p_ - q_) > Tolerance);
}

void TRectangleSequence::Next() {
    const Extended p = (p_ + q_) / 2;
    const Extended q = x_ / p;
    const bool unchanged = p == p_ && q == q_;
    p_ = p;
    q_ = q;
    ended_ = unchanged || CloseEnough();
}

Extended GeometricRoot(Extended X, std::int32_t &count) {
    count = 0;
    if (X < Tolerance)
        return +0.0L;
    TRectangleSequence sides(X);
    while (!sides.Ended()) {
        sides.Next();
        ++count;
    }
    return sides.Mean();
}
