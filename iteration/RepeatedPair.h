// Whether the last pair of sides of a run repeats an earlier one other than the pair just before
// it: a cycle, which the run ends at, since from a pair the run always goes on the same way.
#pragma once

#include <cstddef>
#include <vector>

// How many rows back from the last the same pair of sides stood, looking from two rows back;
// 0 for none. `lowestRow` keeps, from one call to the next, the row from 1 on with the smallest
// P (0 before row 1 is seen); call once for each new row from row 1 on.
//
// A P below every P from row 1 on is new, unless it is row 0's 1; any other is looked for among
// all the rows. Row 1's P, (1 + X) / 2, lies above the root, and P falls from there until the
// sides are about as near as they come, so the search runs only in a run's last few steps.
template <typename Number>
int RepeatedPair(const std::vector<Number> &p, const std::vector<Number> &q,
                 std::size_t &lowestRow) {
    const std::size_t last = p.size() - 1;
    const bool lowest = lowestRow == 0 || p[last] < p[lowestRow];
    if (lowest)
        lowestRow = last;
    if (lowest && !(p[last] == p[0]))
        return 0;
    for (std::size_t row = last - 1; row-- > 0;) {
        if (p[row] == p[last] && q[row] == q[last])
            return static_cast<int>(last - row);
    }
    return 0;
}
