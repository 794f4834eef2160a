#include "PlotGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rounds towards minus infinity, also for negative numerators.
long long FloorDiv(long long a, long long b) {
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
    area_.width = std::max(area_.width, 1);
    area_.height = std::max(area_.height, 1);

    const TDecadeRange range = span.range;
    bottomDecade_ = range.bottom;
    topDecade_ = range.top;
    hasFloor_ = range.hasZero;

    const int bottomY = area_.top + area_.height - 1;
    decadeTopY_ = area_.top;
    decadeBottomY_ = bottomY;
    if (hasFloor_) {
        // The gap says the axis is broken there: 0 lies no finite number of decades down.
        const int gap = std::clamp(minDecadeGap, 4, std::max(4, area_.height / 4));
        floorY_ = bottomY;
        decadeBottomY_ = std::max(decadeTopY_ + 1, floorY_ - gap);
    }

    const double pixelsPerDecade = (decadeBottomY_ - decadeTopY_) / (topDecade_ - bottomDecade_);
    decadeStep_ = NiceTickStep(pixelsPerDecade, minDecadeGap);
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
    const Extended fromTop = (topDecade_ - level) / (topDecade_ - bottomDecade_);
    return static_cast<double>(decadeTopY_ + fromTop * (decadeBottomY_ - decadeTopY_));
}

int TPlotGeometry::XOfRow(int row) const {
    const long long span = std::max(spanRows_ - 1, 1);
    const long long pixels = area_.width - 1;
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
    return static_cast<int>(std::min((2 * column * span + pixels) / (2 * pixels), lastRow));
}

int MagnifiedFirstRow(const TPlotGeometry &plot) {
    const int lastRow = plot.RowCount() - 1;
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

namespace {

int Bottom(TPlotRect area) {
    return area.top + area.height - 1;
}

} // namespace

TPlotRect PlotArea(int width, int height, const TPlotTextSizes &text) {
    const int left = kPlotPadding + text.lineHeight + kPlotPadding + text.decadeLabelWidth +
                     kTickLength + kLabelGap;
    const int right = kPlotPadding + text.lastStepWidth / 2;
    const int top = kPlotPadding + text.lineHeight;
    const int bottom = kTickLength + kStepLabelGap + text.lineHeight + kStepLabelGap +
                       text.lineHeight + kPlotPadding;
    return {left, top, width - left - right, height - top - bottom};
}

TPlotRect MagnifiedPlotArea(TPlotRect frame, const TPlotTextSizes &text) {
    const int left = frame.left + kMagnifierInset + text.decadeLabelWidth + kTickLength + kLabelGap;
    const int top = frame.top + kMagnifierCaptionTop + text.lineHeight + kMagnifierInset;
    const int right = frame.left + frame.width - 1 - kMagnifierInset - text.lastStepWidth / 2;
    const int bottom =
        Bottom(frame) - kMagnifierCaptionTop - kTickLength - kStepLabelGap - text.lineHeight;
    return {left, top, right - left + 1, bottom - top + 1};
}

int DecadeLabelRight(TPlotRect area) {
    return area.left - kTickLength - kLabelGap;
}

int StepLabelBaseline(TPlotRect area, const TPlotTextSizes &text) {
    return Bottom(area) + kTickLength + kStepLabelGap + text.ascent;
}

int StepTitleBaseline(TPlotRect area, const TPlotTextSizes &text) {
    return Bottom(area) + kTickLength + kStepLabelGap + text.lineHeight + kStepLabelGap +
           text.ascent;
}

int MagnifierCaptionBaseline(TPlotRect frame, const TPlotTextSizes &text) {
    return frame.top + kMagnifierCaptionTop + text.ascent;
}

TDecadeLabelPlace DecadeLabelPlace(TPlotRect area, double tickY, int tenWidth, int exponentWidth,
                                   const TPlotTextSizes &text) {
    const int baseline = static_cast<int>(std::lround(tickY)) + text.capHeight / 2;
    const int tenLeft = DecadeLabelRight(area) - exponentWidth - 1 - tenWidth;
    return {{tenLeft, baseline}, {tenLeft + tenWidth + 1, baseline - text.capHeight * 3 / 5}};
}

TTextPlace FloorLabelPlace(const TPlotGeometry &plot, int width, const TPlotTextSizes &text) {
    return {DecadeLabelRight(plot.Area()) - width,
            static_cast<int>(std::lround(plot.FloorY())) + text.capHeight / 2};
}

double FloorBreakY(const TPlotGeometry &plot) {
    return (plot.YOfLevel(plot.BottomDecade()) + static_cast<double>(std::lround(plot.FloorY()))) /
           2;
}

TTextPlace StepLabelPlace(TPlotRect area, int tickX, int width, const TPlotTextSizes &text) {
    return {tickX - width / 2, StepLabelBaseline(area, text)};
}

TTextPlace StepTitlePlace(TPlotRect area, int width, const TPlotTextSizes &text) {
    return {area.left + (area.width - width) / 2, StepTitleBaseline(area, text)};
}

TUprightTextPlace DecadeTitlePlace(TPlotRect area, int width, const TPlotTextSizes &text) {
    return {static_cast<double>(kPlotPadding + text.ascent), area.top + area.height / 2.0,
            -width / 2};
}

TTextPlace MagnifierCaptionPlace(TPlotRect frame, const TPlotTextSizes &text) {
    return {frame.left + kMagnifierInset, MagnifierCaptionBaseline(frame, text)};
}

namespace {

bool Contains(TPlotRect frame, TPlotPoint point) {
    return point.x >= frame.left && point.x <= frame.left + frame.width && point.y >= frame.top &&
           point.y <= frame.top + frame.height;
}

// Whether the segment from `a` to `b` meets `frame`: the part of it within the frame's bounds on
// each axis in turn (Liang and Barsky's clipping) is not empty.
bool SegmentCrosses(TPlotRect frame, TPlotPoint a, TPlotPoint b) {
    double from = 0;
    double to = 1;
    const auto clip = [&](double start, double delta, double low, double high) {
        if (delta == 0)
            return start >= low && start <= high;
        double enter = (low - start) / delta;
        double leave = (high - start) / delta;
        if (enter > leave)
            std::swap(enter, leave);
        from = std::max(from, enter);
        to = std::min(to, leave);
        return from <= to;
    };
    return clip(a.x, b.x - a.x, frame.left, frame.left + frame.width) &&
           clip(a.y, b.y - a.y, frame.top, frame.top + frame.height);
}

bool Overlap(TPlotRect a, TPlotRect b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 &&
           a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

} // namespace

std::vector<TPlotPoint> PointsOfRows(const TPlotGeometry &plot) {
    std::vector<TPlotPoint> points;
    points.reserve(static_cast<std::size_t>(plot.RowCount()));
    for (int row = 0; row < plot.RowCount(); ++row)
        points.push_back({static_cast<double>(plot.XOfRow(row)), plot.YOfRow(row)});
    return points;
}

int LineSegmentsCrossing(TPlotRect frame, const std::vector<std::vector<TPlotPoint>> &lines) {
    int crossing = 0;
    for (const std::vector<TPlotPoint> &line : lines) {
        if (line.size() == 1)
            crossing += Contains(frame, line.front()) ? 1 : 0;
        for (std::size_t i = 1; i < line.size(); ++i)
            crossing += SegmentCrosses(frame, line[i - 1], line[i]) ? 1 : 0;
    }
    return crossing;
}

TPlotRect LegendFrame(TPlotRect area, int entries, const TPlotTextSizes &text, int widestName,
                      const std::vector<std::vector<TPlotPoint>> &lines, TPlotRect magnifier) {
    const int width = 3 * kMagnifierInset + kLegendSample + widestName;
    const int height = 2 * kMagnifierInset + entries * text.lineHeight;
    const TPlotRect upperRight{area.left + area.width - kMagnifierInset - width,
                               area.top + kMagnifierInset, width, height};
    const TPlotRect lowerLeft{area.left + kMagnifierInset,
                              area.top + area.height - kMagnifierInset - height, width, height};
    if (Overlap(lowerLeft, magnifier))
        return upperRight;
    const int crossingUpperRight = LineSegmentsCrossing(upperRight, lines);
    if (crossingUpperRight == 0)
        return upperRight;
    return LineSegmentsCrossing(lowerLeft, lines) < crossingUpperRight ? lowerLeft : upperRight;
}

TLegendEntry LegendEntry(TPlotRect frame, int entry, const TPlotTextSizes &text) {
    const int top = frame.top + kMagnifierInset + entry * text.lineHeight;
    const int sampleLeft = frame.left + kMagnifierInset;
    return {sampleLeft, top + text.lineHeight / 2, sampleLeft + kLegendSample + kMagnifierInset,
            top + text.ascent};
}
