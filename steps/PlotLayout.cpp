/*
 * Works out in pixels where the plot's labels, titles, floor break and legend stand, from text
 * sizes measured elsewhere. PlotArea reserves the margins first, LabelledPlot lays the data into
 * what is left, and the place functions then step outwards from that area by the same constants,
 * so a margin and the label standing in it must change together. The magnified part repeats this
 * inside its own frame. LegendFrame needs the plotted lines and the magnifier's frame, so both
 * must be known before it.
 */
#include "PlotLayout.h"

#include <algorithm>
#include <cmath>

int DecadeLabelGap(const TPlotTextSizes &text) {
    return text.lineHeight + text.lineHeight / 3;
}

// Labels are centred on their ticks, so even two of the widest keep three digits' width between
// them: widths of 24 and 21 put the ticks at least 45 pixels apart.
int StepLabelGap(const TPlotTextSizes &text) {
    return text.lastStepWidth + text.threeDigitsWidth;
}

TPlotGeometry LabelledPlot(const std::vector<TDecades> &levels, TPlotRect area,
                           const TPlotTextSizes &text, const TPlotSpan &span) {
    return TPlotGeometry(levels, area, DecadeLabelGap(text), StepLabelGap(text), span);
}

TPlotGeometry LabelledPlot(const std::vector<TDecades> &levels, TPlotRect area,
                           const TPlotTextSizes &text) {
    return TPlotGeometry(levels, area, DecadeLabelGap(text), StepLabelGap(text));
}

TPlotRect PlotArea(int width, int height, const TPlotTextSizes &text) {
    const int left = kPlotPadding + text.lineHeight + kPlotPadding + text.decadeLabelWidth +
                     kTickLength + kLabelGap;
    // A label centred under the last column sticks out to the right by half its width.
    const int right = kPlotPadding + text.lastStepWidth / 2;
    const int top = kPlotPadding + text.lineHeight;
    const int bottom = kTickLength + kStepLabelGap + text.lineHeight + kStepLabelGap +
                       text.lineHeight + kPlotPadding;
    return {left, top, width - left - right, height - top - bottom};
}

TPlotRect CurveClip(TPlotRect area) {
    // The marker's ring, the widest mark, reaches 5 pixels past a row on the area's edge.
    constexpr int kMargin = 5;
    return {area.left - kMargin, area.top - kMargin, area.width + 2 * kMargin,
            area.height + 2 * kMargin};
}

TPlotRect MagnifiedPlotArea(TPlotRect frame, const TPlotTextSizes &text) {
    const int left = frame.left + kMagnifierInset + text.decadeLabelWidth + kTickLength + kLabelGap;
    const int top = frame.top + kMagnifierCaptionTop + text.lineHeight + kMagnifierInset;
    const int right = frame.Right() - kMagnifierInset - text.lastStepWidth / 2;
    const int bottom =
        frame.Bottom() - kMagnifierCaptionTop - kTickLength - kStepLabelGap - text.lineHeight;
    return {left, top, right - left + 1, bottom - top + 1};
}

bool MagnifiedPlotReadable(TPlotRect inner, const TPlotTextSizes &text) {
    constexpr int kLeastWidth = 60;
    return inner.width >= kLeastWidth && inner.height >= 2 * text.lineHeight;
}

int DecadeLabelRight(TPlotRect area) {
    return area.left - kTickLength - kLabelGap;
}

int StepLabelBaseline(TPlotRect area, const TPlotTextSizes &text) {
    return area.Bottom() + kTickLength + kStepLabelGap + text.ascent;
}

int StepTitleBaseline(TPlotRect area, const TPlotTextSizes &text) {
    return area.Bottom() + kTickLength + kStepLabelGap + text.lineHeight + kStepLabelGap +
           text.ascent;
}

int MagnifierCaptionBaseline(TPlotRect frame, const TPlotTextSizes &text) {
    return frame.top + kMagnifierCaptionTop + text.ascent;
}

TDecadeLabelPlace DecadeLabelPlace(TPlotRect area, double tickY, int tenWidth, int exponentWidth,
                                   const TPlotTextSizes &text) {
    // y grows downwards, so a baseline half a capital below the tick centres the digits on it.
    // With capitals 10 high and a tick at 100, "10" gets baseline 105 and the exponent 99.
    const int baseline = static_cast<int>(std::lround(tickY)) + text.capHeight / 2;
    // Placed from the right: the exponent, one pixel, then "10", the same sum that
    // TPlotFonts::Sizes reserves as decadeLabelWidth.
    const int tenLeft = DecadeLabelRight(area) - exponentWidth - 1 - tenWidth;
    return {{tenLeft, baseline}, {tenLeft + tenWidth + 1, baseline - text.capHeight * 3 / 5}};
}

TTextPlace FloorLabelPlace(const TPlotGeometry &plot, int width, const TPlotTextSizes &text) {
    return {DecadeLabelRight(plot.Area()) - width,
            static_cast<int>(std::lround(plot.FloorY())) + text.capHeight / 2};
}

// Meaningful only for a plot with HasFloor(): without a floor FloorY() stays 0, and the midpoint
// would not lie under the lowest decade.
TFloorBreak FloorBreak(const TPlotGeometry &plot) {
    const double left = plot.Area().left;
    const double y =
        (plot.YOfLevel(plot.BottomDecade()) + static_cast<double>(std::lround(plot.FloorY()))) / 2;
    TFloorBreak floorBreak{y, {left - 4, y - 3}, 9, 6, {}};
    // Two slashes five pixels apart, each rising 4 pixels over 9, a hair wider than the gap.
    for (std::size_t i = 0; i < floorBreak.slashes.size(); ++i) {
        const double dy = i == 0 ? -2.5 : 2.5;
        floorBreak.slashes[i] = {{left - 4.5, y + dy + 2}, {left + 4.5, y + dy - 2}};
    }
    return floorBreak;
}

TTextPlace StepLabelPlace(TPlotRect area, int tickX, int width, const TPlotTextSizes &text) {
    return {tickX - width / 2, StepLabelBaseline(area, text)};
}

TTextPlace StepTitlePlace(TPlotRect area, int width, const TPlotTextSizes &text) {
    return {area.left + (area.width - width) / 2, StepTitleBaseline(area, text)};
}

// `left` counts along the turned baseline from the pivot, so minus half the width centres the
// title on the middle of the area.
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
    // The part of the segment still inside, as fractions of the way from `a` to `b`. For x running
    // from 0 to 40 and a frame from 10 to 30 they become 0.25 and 0.75; the call for y then
    // narrows them further.
    double from = 0;
    double to = 1;
    const auto clip = [&](double start, double delta, double low, double high) {
        // A segment that does not move along this axis is within the bounds for its whole length
        // or not at all, and dividing by its delta would fail.
        if (delta == 0)
            return start >= low && start <= high;
        double enter = (low - start) / delta;
        double leave = (high - start) / delta;
        // A segment running left or up meets the high bound first.
        if (enter > leave)
            std::swap(enter, leave);
        from = std::max(from, enter);
        to = std::min(to, leave);
        return from <= to;
    };
    return clip(a.x, b.x - a.x, frame.left, frame.left + frame.width) &&
           clip(a.y, b.y - a.y, frame.top, frame.top + frame.height);
}

// Rectangles that merely touch do not overlap, and an empty one overlaps nothing, so an empty
// magnifier leaves the lower left corner available.
bool Overlap(TPlotRect a, TPlotRect b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 &&
           a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

} // namespace

int LineSegmentsCrossing(TPlotRect frame, const std::vector<std::vector<TPlotPoint>> &lines) {
    int crossing = 0;
    for (const std::vector<TPlotPoint> &line : lines) {
        // A line of one row has no segment, so its point is tested instead; an empty line adds
        // nothing.
        if (line.size() == 1)
            crossing += Contains(frame, line.front()) ? 1 : 0;
        for (std::size_t i = 1; i < line.size(); ++i)
            crossing += SegmentCrosses(frame, line[i - 1], line[i]) ? 1 : 0;
    }
    return crossing;
}

TPlotRect LegendFrame(TPlotRect area, int entries, const TPlotTextSizes &text, int widestName,
                      const std::vector<std::vector<TPlotPoint>> &lines, TPlotRect magnifier) {
    // The three insets stand left of the sample, between sample and name, and right of the name;
    // LegendEntry places its parts by the same sums.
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
    // The lower left wins only with strictly fewer crossings; a tie stays in the upper right.
    return LineSegmentsCrossing(lowerLeft, lines) < crossingUpperRight ? lowerLeft : upperRight;
}

TLegendEntry LegendEntry(TPlotRect frame, int entry, const TPlotTextSizes &text) {
    const int top = frame.top + kMagnifierInset + entry * text.lineHeight;
    const int sampleLeft = frame.left + kMagnifierInset;
    return {sampleLeft, top + text.lineHeight / 2, sampleLeft + kLegendSample + kMagnifierInset,
            top + text.ascent};
}
