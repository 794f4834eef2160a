// The rows' P − Q of the root iteration for one X, row 0 (the start rectangle 1 by X) first,
// taken straight from the iteration's own sequence: what the convergence plot is given.
#pragma once

#include "iteration/GeometricRoot.h"
#include "numbers/Extended.h"

#include <vector>

inline std::vector<Extended> IterationDifferences(Extended X) {
    TRectangleSequence sides(X);
    std::vector<Extended> rows{sides.P() - sides.Q()};
    while (!sides.Ended()) {
        sides.Next();
        rows.push_back(sides.P() - sides.Q());
    }
    return rows;
}

// The largest Extended: the longest run there is.
inline constexpr Extended kLargestExtended = 0x1.fffffffffffffffep16383L;
