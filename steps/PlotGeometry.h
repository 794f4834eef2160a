// Where the convergence plot puts its data: log10 |P − Q| of every row, the decade and step ticks,
// which row lands on which pixel column and back. Plain C++, so tests need no window; where its
// texts, legend and frames stand around that is PlotLayout.h's.
#pragma once

#include "numbers/Decades.h"
#include "numbers/Extended.h"

#include <cstddef>
#include <vector>

// A row's |P − Q| as the plot places it: its level, log10 |P − Q|, and the whole decades around
// it (TDecades), a difference of 0 standing on the plot's floor.
std::vector<TDecades> LevelsOf(const std::vector<Extended> &pMinusQ);

// The whole decades that the differences other than 0 span: from the one at or below the lowest
// to the one at or above the highest, with a decade of room on either side of a single whole
// decade; 0 to 1 when every difference is 0. And whether some row is 0.
struct TDecadeRange {
    int bottom = 0;
    int top = 1;
    bool hasZero = false;
};
TDecadeRange DecadeRangeOf(const std::vector<TDecades> &levels);

// A rectangle of pixels: its left column, top line, width and height.
struct TPlotRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // Its last column and its last line.
    constexpr int Right() const { return left + width - 1; }
    constexpr int Bottom() const { return top + height - 1; }
};

// The tick step in a 1, 2, 5, 10, 20, 50, ... sequence: the smallest whose ticks lie at least
// `minGap` pixels apart when one unit takes `pixelsPerUnit` pixels. At least 1.
long long NiceTickStep(double pixelsPerUnit, int minGap);

// A horizontal grid line at the decade 10^exponent.
struct TDecadeTick {
    int exponent = 0;
    double y = 0;
};

// A step number under the x axis.
struct TStepTick {
    int step = 0;
    int x = 0;
};

// The rows that land on one pixel column: the line enters the column at the first row's height,
// leaves it at the last row's, and covers everything between the lowest and the highest.
struct TPlotColumn {
    int x = 0;
    int firstRow = 0;
    int lastRow = 0;
    double yFirst = 0;
    double yLast = 0;
    double yTop = 0;    // the highest point: the smallest y
    double yBottom = 0; // the lowest point: the largest y
};

// What a plot of several series spans: the rows of the longest (a series' rows land where the
// longest one's rows of the same number land) and the decades of all of them.
struct TPlotSpan {
    int rowCount = 0;
    TDecadeRange range;
};
TPlotSpan SpanOf(const std::vector<const std::vector<TDecades> *> &series);

// The plot of the levels (of |P − Q|, row 0 first) laid into `area`. Decades run from the
// whole decade at or below the lowest level to the one at or above the highest; rows that are 0
// stand on a floor line at the bottom of the area, one tick gap under the lowest decade. The
// ticks keep at least `minDecadeGap` pixels between decade labels and `minStepGap` pixels between
// step labels.
class TPlotGeometry {
public:
    TPlotGeometry(const std::vector<TDecades> &levels, TPlotRect area, int minDecadeGap,
                  int minStepGap);
    // The same, one of several series in one plot: rows and decades from `span`, which takes in
    // these levels.
    TPlotGeometry(const std::vector<TDecades> &levels, TPlotRect area, int minDecadeGap,
                  int minStepGap, const TPlotSpan &span);

    TPlotRect Area() const { return area_; }
    int RowCount() const { return static_cast<int>(levels_.size()); }

    // The decades at the top and bottom of the axis, and the step between labelled decades.
    int TopDecade() const { return topDecade_; }
    int BottomDecade() const { return bottomDecade_; }
    long long DecadeStep() const { return decadeStep_; }
    const std::vector<TDecadeTick> &DecadeTicks() const { return decadeTicks_; }
    // The y of every decade between the ends, labelled or not, for a fine grid; empty when
    // decades lie closer than three pixels.
    std::vector<double> DecadeLines() const;

    // Whether some row is 0, and the line those rows stand on.
    bool HasFloor() const { return hasFloor_; }
    double FloorY() const { return floorY_; }

    long long StepStep() const { return stepStep_; }
    const std::vector<TStepTick> &StepTicks() const { return stepTicks_; }

    // The y of a level (minus infinity: the floor) and of a row.
    double YOfLevel(Extended level) const;
    double YOfRow(int row) const { return YOfLevel(levels_[static_cast<std::size_t>(row)].log10); }

    // The pixel column a row lands on, and the row nearest to a pixel column (columns outside the
    // area count as its edges); -1 when there are no rows.
    int XOfRow(int row) const;
    int RowAtX(int x) const;

    // One entry per pixel column that some row lands on, left to right.
    const std::vector<TPlotColumn> &Columns() const { return columns_; }

private:
    std::vector<TDecades> levels_;
    TPlotRect area_;
    int spanRows_ = 0;
    int topDecade_ = 1;
    int bottomDecade_ = 0;
    long long decadeStep_ = 1;
    bool hasFloor_ = false;
    double floorY_ = 0;
    double decadeTopY_ = 0;
    double decadeBottomY_ = 0;
    long long stepStep_ = 1;
    std::vector<TDecadeTick> decadeTicks_;
    std::vector<TStepTick> stepTicks_;
    std::vector<TPlotColumn> columns_;
};

// Where rows outnumber the pixel columns, the quadratic finish (a few steps that take the
// difference down by many decades) would fall into the last column or two. The plot then
// magnifies its last rows in a frame of its own, in the lower left of the area, which the
// falling line never crosses.
inline constexpr int kMagnifiedRows = 16;

// The first of the magnified rows, or -1 when the last rows already lie far enough apart.
int MagnifiedFirstRow(const TPlotGeometry &plot);

// The frame of the magnified rows: the lower left of `area`, a few pixels in from its edges.
TPlotRect MagnifierFrame(TPlotRect area);

// A point of a plotted line, in the widget's pixels.
struct TPlotPoint {
    double x = 0;
    double y = 0;
};

// The points of a plot's rows, row 0 first.
std::vector<TPlotPoint> PointsOfRows(const TPlotGeometry &plot);
