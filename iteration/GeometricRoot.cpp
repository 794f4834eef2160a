/*
 * Walks the rectangle sequence to its end, counting replacements, and returns the sides' mean.
 */
#include "GeometricRoot.h"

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
