#include "RunRecord.h"

#include <cstdlib>

// A run takes about one replacement for every factor of 4 in X or 1 / X, plus a few: reserving
// that many rows at once keeps the record from growing while the picture is drawn.
void TRunRecord::Start(Extended X, int side) {
    x_ = X;
    side_ = side;
    typedX_.clear();
    rows_.clear();
    const int exponent = IsFinite(X) && X != 0 ? std::abs(ILogb(X)) : 0;
    rows_.reserve(static_cast<std::size_t>(exponent / 2 + 16));
}
