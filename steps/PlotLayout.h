// Where the convergence plot's texts and marks stand around its data: the room the labels and
// titles take, each label's place, the legend, the magnified part's frame of text, the floor's
// break and how far the curve may reach. Plain C++ over the sizes of the texts, which the painter
// measures in its font.
#pragma once

#include "steps/PlotGeometry.h"

#include <array>
#include <vector>

// The room around a plot's area, in pixels: its ticks and the gaps between ticks, labels and
// titles. The texts' own sizes come from the font they are painted in.
inline constexpr int kPlotPadding = 6;
inline constexpr int kTickLength = 4;
inline constexpr int kLabelGap = 3;       // between a decade tick and its label
inline constexpr int kStepLabelGap = 2;   // between a step tick and its label, and below the label
inline constexpr int kMagnifierInset = 6; // the magnified plot and its caption from the frame
inline constexpr int kMagnifierCaptionTop = 4; // the caption from the frame's top

// How large the plot's texts are in its font: a line's height and ascent, the widest decade label
// ("10" and its exponent) and the last step's number, a capital letter's height, and three
// digits' width ("000"), which step labels keep between them.
struct TPlotTextSizes {
    int lineHeight = 0;
    int ascent = 0;
    int decadeLabelWidth = 0;
    int lastStepWidth = 0;
    int capHeight = 0;
    int threeDigitsWidth = 0;
};

// The least room between the ticks of labelled decades, a line and a third, and of labelled
// steps, the last step's number and three digits more: labels that far apart never touch.
int DecadeLabelGap(const TPlotTextSizes &text);
int StepLabelGap(const TPlotTextSizes &text);

// The plot of `levels` in `area`, one of the series that `span` takes in, its ticks far enough
// apart for labels of `text`'s sizes; without `span`, the plot of these levels alone.
TPlotGeometry LabelledPlot(const std::vector<TDecades> &levels, TPlotRect area,
                           const TPlotTextSizes &text, const TPlotSpan &span);
TPlotGeometry LabelledPlot(const std::vector<TDecades> &levels, TPlotRect area,
                           const TPlotTextSizes &text);

// The area of the whole plot in a widget of `width` by `height`: the y axis's title and decade
// labels to its left, the step labels and the x axis's title under it, a line above it.
TPlotRect PlotArea(int width, int height, const TPlotTextSizes &text);

// The area of the magnified plot inside its `frame`: its caption above it, labels as in
// PlotArea but without the axes' titles, and a narrower margin.
TPlotRect MagnifiedPlotArea(TPlotRect frame, const TPlotTextSizes &text);
// Whether a magnified plot in `inner`, labelled in `text`'s sizes, can be read: some 60 columns
// and two lines of height; too small to read is worse than none.
bool MagnifiedPlotReadable(TPlotRect inner, const TPlotTextSizes &text);

// What the curves and the marker may paint over: the area and a few pixels round it, for the
// dots and the marker's ring on the area's edges, and no further, clear of the labels.
TPlotRect CurveClip(TPlotRect area);

// Where the labels stand around `area`: the right edge of the decade labels, the baseline of the
// step labels under the x axis and of the x axis's title under them.
int DecadeLabelRight(TPlotRect area);
int StepLabelBaseline(TPlotRect area, const TPlotTextSizes &text);
int StepTitleBaseline(TPlotRect area, const TPlotTextSizes &text);
// The baseline of the magnified plot's caption at the top of its frame.
int MagnifierCaptionBaseline(TPlotRect frame, const TPlotTextSizes &text);

// Where a text `width` pixels wide is painted: its left end and its baseline.
struct TTextPlace {
    int left = 0;
    int baseline = 0;
};

// A decade's label at its tick `tickY`: "10", `tenWidth` wide, and the exponent, `exponentWidth`
// wide in a smaller font, raised by three fifths of a capital; the whole label right-aligned on
// DecadeLabelRight, its capitals centred on the tick.
struct TDecadeLabelPlace {
    TTextPlace ten;
    TTextPlace exponent;
};
TDecadeLabelPlace DecadeLabelPlace(TPlotRect area, double tickY, int tenWidth, int exponentWidth,
                                   const TPlotTextSizes &text);
// The floor's "0", right-aligned with the decade labels, its capitals centred on the floor.
TTextPlace FloorLabelPlace(const TPlotGeometry &plot, int width, const TPlotTextSizes &text);

// A straight line between two points, in the widget's pixels.
struct TPlotSegment {
    TPlotPoint from;
    TPlotPoint to;
};
// The y axis broken between the lowest decade and the floor, halfway between them: a short gap
// cleared across the axis (its top left corner, width and height) and two slashes across the gap.
struct TFloorBreak {
    double y = 0;
    TPlotPoint gapTopLeft;
    double gapWidth = 0;
    double gapHeight = 0;
    std::array<TPlotSegment, 2> slashes;
};
TFloorBreak FloorBreak(const TPlotGeometry &plot);

// A step's number centred under its tick at `tickX`.
TTextPlace StepLabelPlace(TPlotRect area, int tickX, int width, const TPlotTextSizes &text);
// The x axis's title centred under the step labels.
TTextPlace StepTitlePlace(TPlotRect area, int width, const TPlotTextSizes &text);
// The y axis's title, read upwards along the left edge: turned a quarter to the left about the
// pivot, where its baseline meets the middle of the area, and painted from `left` along it.
struct TUprightTextPlace {
    double pivotX = 0;
    double pivotY = 0;
    int left = 0;
};
TUprightTextPlace DecadeTitlePlace(TPlotRect area, int width, const TPlotTextSizes &text);
// The magnified plot's caption, at the top left of its frame.
TTextPlace MagnifierCaptionPlace(TPlotRect frame, const TPlotTextSizes &text);

// The legend of a plot of several series: a sample of each series' line and its name, a line of
// text each, the widest name `widestName` pixels wide. It stands in the upper right of `area`,
// which lines that fall fast leave free, unless its lower left crosses fewer of the `lines` (each
// series' points, row by row): a line that falls slowly over many decades runs along the top
// before it drops at the right, while a converging line never comes back to the lower left.
// That corner is not taken where the magnified rows' frame `magnifier` stands (empty for none).
inline constexpr int kLegendSample = 18; // the length of a series' sample line
TPlotRect LegendFrame(TPlotRect area, int entries, const TPlotTextSizes &text, int widestName,
                      const std::vector<std::vector<TPlotPoint>> &lines, TPlotRect magnifier);
// How many of the lines' segments (or lone points) cross `frame`, its edges included.
int LineSegmentsCrossing(TPlotRect frame, const std::vector<std::vector<TPlotPoint>> &lines);
// The left end of an entry's sample line, its y, and the baseline and left of its name.
struct TLegendEntry {
    int sampleLeft = 0;
    int sampleY = 0;
    int nameLeft = 0;
    int nameBaseline = 0;
};
TLegendEntry LegendEntry(TPlotRect frame, int entry, const TPlotTextSizes &text);
