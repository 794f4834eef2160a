/*
 * Turns differences P − Q into pixel positions. LevelsOf takes their logarithms, DecadeRangeOf or
 * SpanOf finds the decades they cover, and the TPlotGeometry constructor fixes the vertical scale
 * first, then the ticks and the merged pixel columns, because those call YOfLevel and XOfRow,
 * which read the members set before. After construction the geometry only answers queries, and the
 * magnifier functions work on a finished plot or its area.
 */
#include "PlotGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rounds towards minus infinity, also for negative numerators.
long long FloorDiv(long long a, long long b) {
    // C++ division truncates towards zero, so an inexact quotient of operands with different signs
    // is one too high: -7 / 5 gives -1, corrected here to -2.
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

std::vector<TDecades> LevelsOf(const std::vector<Extended> &pMinusQ) {
    std::vector<TDecades> levels;
    levels.reserve(pMinusQ.size());
    for (const Extended d : pMinusQ)
        levels.push_back(d == 0 ? TDecades{} : DecadesOf(d));
    return levels;
}

TDecadeRange DecadeRangeOf(const std::vector<TDecades> &levels) {
    // The limits start crossed, so bottom <= top holds below only once a finite level was seen;
    // otherwise the range keeps its default, 0 to 1.
    int bottom = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::min();
    TDecadeRange range;
    for (const TDecades &level : levels) {
        if (IsFinite(level.log10)) {
            bottom = std::min(bottom, level.floor);
            top = std::max(top, level.ceil);
        } else {
            range.hasZero = true;
        }
    }
    if (bottom <= top) {
        range.bottom = bottom;
        range.top = top;
        // A single whole decade would be both ends of the axis; give it room on either side.
        if (range.top == range.bottom) {
            --range.bottom;
            ++range.top;
        }
    }
    return range;
}

// With 12 pixels a unit and a gap of 40, steps 1 and 2 take only 12 and 24 pixels, so 5 is
// returned, with 60.
long long NiceTickStep(double pixelsPerUnit, int minGap) {
    // Past 10^17 no axis here has a second tick anyway, and the products stay in range.
    constexpr long long kLargest = 100'000'000'000'000'000LL;
    if (!(pixelsPerUnit > 0))
        return kLargest;
    for (long long decade = 1; decade <= kLargest / 10; decade *= 10)
        for (const long long factor : {1LL, 2LL, 5LL})
            if (static_cast<double>(factor * decade) * pixelsPerUnit >= minGap)
                return factor * decade;
    return kLargest;
}

TPlotSpan SpanOf(const std::vector<const std::vector<TDecades> *> &series) {
    TPlotSpan span;
    std::vector<TDecades> all;
    for (const std::vector<TDecades> *levels : series) {
        span.rowCount = std::max(span.rowCount, static_cast<int>(levels->size()));
        all.insert(all.end(), levels->begin(), levels->end());
    }
    span.range = DecadeRangeOf(all);
    return span;
}

TPlotGeometry::TPlotGeometry(const std::vector<TDecades> &levels, TPlotRect area, int minDecadeGap,
                             int minStepGap)
    : TPlotGeometry(levels, area, minDecadeGap, minStepGap,
                    TPlotSpan{static_cast<int>(levels.size()), DecadeRangeOf(levels)}) {}

TPlotGeometry::TPlotGeometry(const std::vector<TDecades> &levels, TPlotRect area, int minDecadeGap,
                             int minStepGap, const TPlotSpan &span)
    : levels_(levels), area_(area),
      spanRows_(std::max(span.rowCount, static_cast<int>(levels.size()))) {
    // A widget smaller than its margins yields a zero or negative size; with at least one pixel,
    // width - 1 never turns negative below.
    area_.width = std::max(area_.width, 1);
    area_.height = std::max(area_.height, 1);

    const TDecadeRange range = span.range;
    bottomDecade_ = range.bottom;
    topDecade_ = range.top;
    hasFloor_ = range.hasZero;

    const int bottomY = area_.Bottom();
    decadeTopY_ = area_.top;
    decadeBottomY_ = bottomY;
    // The gap is held to a quarter of the height, but to no less than 4 pixels: a minDecadeGap of
    // 20 stays 20 in a height of 200 and becomes 10 in a height of 40.
    if (hasFloor_) {
        // The gap says the axis is broken there: 0 lies no finite number of decades down.
        const int gap = std::clamp(minDecadeGap, 4, std::max(4, area_.height / 4));
        floorY_ = bottomY;
        decadeBottomY_ = std::max(decadeTopY_ + 1, floorY_ - gap);
    }

    const double pixelsPerDecade = (decadeBottomY_ - decadeTopY_) / (topDecade_ - bottomDecade_);
    decadeStep_ = NiceTickStep(pixelsPerDecade, minDecadeGap);
    // Ticks stand on multiples of the step, from the highest one not above the top: with top -1
    // and step 5 that is -5, where truncating division would start at 0, off the axis.
    for (long long e = FloorDiv(topDecade_, decadeStep_) * decadeStep_; e >= bottomDecade_;
         e -= decadeStep_)
        decadeTicks_.push_back({static_cast<int>(e), YOfLevel(static_cast<Extended>(e))});

    const int spanLastRow = spanRows_ - 1;
    const int stepSpan = std::max(spanLastRow, 1);
    stepStep_ = NiceTickStep(static_cast<double>(area_.width - 1) / stepSpan, minStepGap);
    for (long long step = 0; step <= spanLastRow; step += stepStep_)
        stepTicks_.push_back({static_cast<int>(step), XOfRow(static_cast<int>(step))});

    const int lastRow = RowCount() - 1;
    for (int row = 0; row <= lastRow; ++row) {
        const int x = XOfRow(row);
        const double y = YOfRow(row);
        // x never decreases from row to row, so a row can only share the last column or open a new
        // one.
        if (columns_.empty() || columns_.back().x != x) {
            columns_.push_back({x, row, row, y, y, y, y});
            continue;
        }
        TPlotColumn &column = columns_.back();
        column.lastRow = row;
        column.yLast = y;
        column.yTop = std::min(column.yTop, y);
        column.yBottom = std::max(column.yBottom, y);
    }
}

std::vector<double> TPlotGeometry::DecadeLines() const {
    std::vector<double> lines;
    const double pixelsPerDecade = (decadeBottomY_ - decadeTopY_) / (topDecade_ - bottomDecade_);
    if (pixelsPerDecade < 3)
        return lines;
    for (int e = topDecade_; e >= bottomDecade_; --e)
        lines.push_back(YOfLevel(static_cast<Extended>(e)));
    return lines;
}

double TPlotGeometry::YOfLevel(Extended level) const {
    if (!IsFinite(level))
        return hasFloor_ ? floorY_ : decadeBottomY_;
    // Levels grow upwards while y grows downwards, hence the distance from the top: between
    // decades 0 and -20, level -5 lies a quarter of the way down.
    const Extended fromTop = (topDecade_ - level) / (topDecade_ - bottomDecade_);
    return static_cast<double>(decadeTopY_ + fromTop * (decadeBottomY_ - decadeTopY_));
}

int TPlotGeometry::XOfRow(int row) const {
    const long long span = std::max(spanRows_ - 1, 1);
    const long long pixels = area_.width - 1;
    // Adding half the divisor rounds to the nearest pixel: with 4 spanned rows over 11 columns,
    // row 1 lands at (20 + 3) / 6 = 3 and row 2 at (40 + 3) / 6 = 7.
    return area_.left + static_cast<int>((2 * row * pixels + span) / (2 * span));
}

int TPlotGeometry::RowAtX(int x) const {
    if (levels_.empty())
        return -1;
    const long long lastRow = RowCount() - 1;
    const long long pixels = area_.width - 1;
    if (pixels == 0)
        return 0;
    const long long column = std::clamp<long long>(x - area_.left, 0, pixels);
    const long long span = std::max<long long>(spanRows_ - 1, 1);
    // The inverse of XOfRow, rounded the same way. A series shorter than the span ends before the
    // right edge, so columns past its end give its last row.
    return static_cast<int>(std::min((2 * column * span + pixels) / (2 * pixels), lastRow));
}

int MagnifiedFirstRow(const TPlotGeometry &plot) {
    const int lastRow = plot.RowCount() - 1;
    // Up to 16 rows give -1. Of 1000 rows, 984 to 999 are the candidates, magnified when the first
    // and last of them lie less than 45 pixels apart.
    const int firstRow = lastRow - (kMagnifiedRows - 1);
    if (firstRow <= 0)
        return -1;
    // Three pixels a row is where dots and steps can still be told apart without it.
    return plot.XOfRow(lastRow) - plot.XOfRow(firstRow) < 3 * (kMagnifiedRows - 1) ? firstRow : -1;
}

TPlotRect MagnifierFrame(TPlotRect area) {
    constexpr int kInset = 8;
    const int width = area.width * 2 / 5;
    const int height = area.height * 9 / 20;
    return {area.left + kInset, area.top + area.height - kInset - height, width, height};
}

// Unlike Columns(), this keeps a point for each row, even where several share a pixel column.
std::vector<TPlotPoint> PointsOfRows(const TPlotGeometry &plot) {
    std::vector<TPlotPoint> points;
    points.reserve(static_cast<std::size_t>(plot.RowCount()));
    for (int row = 0; row < plot.RowCount(); ++row)
        points.push_back({static_cast<double>(plot.XOfRow(row)), plot.YOfRow(row)});
    return points;
}
