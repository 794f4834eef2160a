// Tests of where the convergence plot's texts and marks stand around its data: the room the labels
// and titles take for small and large fonts, the floor's label and break, what the curves may
// paint over, and which corner the legend takes.
#include "steps/PlotLayout.h"
#include "tests/steps/IterationDifferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The room around the plot's area and where its texts stand, for a small, the usual and a large
// font, and for few and for many digits in the labels: every label and title lies inside the
// widget or the magnifier's frame, none overlaps the next, the decade labels end on one edge with
// their capitals on their ticks, the step labels and titles are centred where they belong, and
// what the curves may paint over stays clear of every label.
struct TMarginCase {
    const char *name;
    TPlotTextSizes text;
    int tenWidth;   // "10" of a decade label
    int titleWidth; // "|P − Q|"
};

class MarginTest : public testing::TestWithParam<TMarginCase> {};

TEST_P(MarginTest, LabelsAndTitlesFitAndKeepApart) {
    const TPlotTextSizes text = GetParam().text;
    const int width = 760;
    const int height = 300;
    const int descent = text.lineHeight - text.ascent;
    const TPlotRect area = PlotArea(width, height, text);
    const int bottom = area.Bottom();
    const double middle = area.top + area.height / 2.0;

    // The y axis's title reads upwards inside the left padding, its descent to the pivot's right,
    // centred on the area's height; then the decade labels, then the ticks.
    const TUprightTextPlace title = DecadeTitlePlace(area, GetParam().titleWidth, text);
    EXPECT_GE(title.pivotX - text.ascent, kPlotPadding);
    EXPECT_LT(title.pivotX + descent, DecadeLabelRight(area) - text.decadeLabelWidth);
    EXPECT_NEAR(title.pivotY - title.left - GetParam().titleWidth / 2.0, middle, 1);
    EXPECT_EQ(DecadeLabelRight(area) + kLabelGap + kTickLength, area.left);

    // Every decade label, however wide its exponent, ends on the labels' right edge, its "10"
    // before the exponent, which is raised; its capitals are centred on the tick.
    const int widestExponent = text.decadeLabelWidth - GetParam().tenWidth - 1;
    for (int exponentWidth = 1; exponentWidth <= widestExponent; ++exponentWidth) {
        const TDecadeLabelPlace label =
            DecadeLabelPlace(area, middle, GetParam().tenWidth, exponentWidth, text);
        EXPECT_EQ(label.exponent.left + exponentWidth, DecadeLabelRight(area));
        EXPECT_LT(label.ten.left + GetParam().tenWidth, label.exponent.left);
        EXPECT_GE(label.ten.left, DecadeLabelRight(area) - text.decadeLabelWidth);
        EXPECT_LT(label.exponent.baseline, label.ten.baseline);
        EXPECT_NEAR(label.ten.baseline - text.capHeight / 2.0, middle, 1);
    }

    // A line above the area; the last step's label within the right edge.
    EXPECT_GE(area.top, text.lineHeight);
    EXPECT_LE(area.left + area.width - 1 + text.lastStepWidth / 2, width - 1);
    // Under the x axis: its ticks, the step labels centred on their ticks, the axis title centred
    // under the area, the widget's edge.
    const TTextPlace step = StepLabelPlace(area, area.left + 100, text.lastStepWidth, text);
    EXPECT_NEAR(step.left + text.lastStepWidth / 2.0, area.left + 100, 1);
    EXPECT_GT(step.baseline - text.ascent, bottom + kTickLength);
    const TTextPlace stepTitle = StepTitlePlace(area, 3 * text.lineHeight, text);
    EXPECT_NEAR(stepTitle.left + 1.5 * text.lineHeight, area.left + area.width / 2.0, 1);
    EXPECT_GT(stepTitle.baseline - text.ascent, step.baseline + descent);
    EXPECT_LE(stepTitle.baseline + descent, height - 1);
    const TPlotRect clip = CurveClip(area);
    EXPECT_GE(clip.left, DecadeLabelRight(area));
    EXPECT_LT(clip.Bottom(), step.baseline - text.ascent);
    EXPECT_GE(clip.top, kPlotPadding);
    EXPECT_LE(clip.Right(), width - 1);

    const TPlotRect frame = MagnifierFrame(area);
    const TPlotRect inner = MagnifiedPlotArea(frame, text);
    const int frameBottom = frame.Bottom();
    const int innerBottom = inner.Bottom();
    const TTextPlace caption = MagnifierCaptionPlace(frame, text);
    EXPECT_GT(caption.left, frame.left);
    EXPECT_GT(caption.baseline - text.ascent, frame.top);
    EXPECT_GT(inner.top, caption.baseline + descent);
    EXPECT_GT(DecadeLabelRight(inner) - text.decadeLabelWidth, frame.left);
    EXPECT_LE(StepLabelBaseline(inner, text) + descent, frameBottom);
    EXPECT_GT(StepLabelBaseline(inner, text) - text.ascent, innerBottom + kTickLength);
    EXPECT_LE(inner.Right() + text.lastStepWidth / 2, frame.Right());
    const TPlotRect innerClip = CurveClip(inner);
    EXPECT_GE(innerClip.left, DecadeLabelRight(inner));
    EXPECT_GT(innerClip.top, caption.baseline + descent);
    EXPECT_LT(innerClip.Bottom(), StepLabelBaseline(inner, text) - text.ascent);
    EXPECT_LE(innerClip.Right(), frame.Right());
}

// The floor's "0" under the lowest decade label, both right-aligned, a line apart at least, and
// the axis's break between the lowest decade and the floor, its slashes across the axis and its
// gap taking the axis out, for X = 4 (whose run ends at 0).
TEST_P(MarginTest, TheFloorLabelStandsUnderTheLowestDecade) {
    const TPlotTextSizes text = GetParam().text;
    const TPlotRect area = PlotArea(760, 300, text);
    const TPlotGeometry plot(LevelsOf(IterationDifferences(4)), area, DecadeLabelGap(text), 40);
    ASSERT_TRUE(plot.HasFloor());
    ASSERT_FALSE(plot.DecadeTicks().empty());
    // The lowest labelled decade, at or above the axis's bottom one.
    const TDecadeTick &lowest = plot.DecadeTicks().back();
    const TDecadeLabelPlace label = DecadeLabelPlace(area, lowest.y, GetParam().tenWidth, 1, text);
    const TTextPlace floor = FloorLabelPlace(plot, GetParam().tenWidth / 2, text);
    EXPECT_EQ(floor.left + GetParam().tenWidth / 2, DecadeLabelRight(area));
    EXPECT_GE(floor.baseline - text.ascent, label.ten.baseline + text.lineHeight - text.ascent);
    EXPECT_NEAR(floor.baseline - text.capHeight / 2.0, plot.FloorY(), 1);
    const TFloorBreak floorBreak = FloorBreak(plot);
    const double decadeY = plot.YOfLevel(plot.BottomDecade());
    EXPECT_GT(floorBreak.y, decadeY);
    EXPECT_LT(floorBreak.y, plot.FloorY());
    EXPECT_LE(floorBreak.gapTopLeft.x, area.left);
    EXPECT_GT(floorBreak.gapTopLeft.x + floorBreak.gapWidth, area.left + 1);
    EXPECT_LE(floorBreak.gapTopLeft.y, floorBreak.y);
    EXPECT_GT(floorBreak.gapTopLeft.y + floorBreak.gapHeight, floorBreak.y);
    for (const TPlotSegment &slash : floorBreak.slashes) {
        EXPECT_LT(slash.from.x, area.left);
        EXPECT_GT(slash.to.x, area.left + 1);
        for (const double y : {slash.from.y, slash.to.y}) {
            EXPECT_GT(y, decadeY);
            EXPECT_LT(y, plot.FloorY());
        }
    }
    EXPECT_NE(floorBreak.slashes[0].from.y, floorBreak.slashes[1].from.y);
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, MarginTest,
    testing::Values(TMarginCase{"small_font_few_digits", {9, 7, 14, 6, 6}, 8, 30},
                    TMarginCase{"usual_font_largest_extended", {13, 10, 40, 28, 9}, 14, 46},
                    TMarginCase{"large_font_many_digits", {24, 19, 90, 60, 17}, 26, 84}),
    [](const testing::TestParamInfo<TMarginCase> &info) { return info.param.name; });

} // namespace

// Which corner the legend takes, for lines drawn in an area of 40..640 by 10..310: the upper right
// unless the lower left crosses fewer segments and the magnifier does not stand there.
struct TLegendCornerCase {
    std::string name;
    std::vector<std::vector<TPlotPoint>> lines;
    TPlotRect magnifier;
    bool lowerLeft;
};

class LegendCornerTest : public testing::TestWithParam<TLegendCornerCase> {};

TEST_P(LegendCornerTest, TakesTheCornerTheLinesLeaveFree) {
    const TLegendCornerCase &c = GetParam();
    const TPlotRect area{40, 10, 601, 301};
    const TPlotTextSizes text{14, 11, 0, 0, 10};
    const TPlotRect frame = LegendFrame(area, 5, text, 80, c.lines, c.magnifier);
    const bool left = frame.left < area.left + area.width / 2;
    const bool low = frame.top > area.top + area.height / 2;
    EXPECT_EQ(left, c.lowerLeft);
    EXPECT_EQ(low, c.lowerLeft);
    if (c.lowerLeft) {
        EXPECT_EQ(LineSegmentsCrossing(frame, c.lines), 0);
    }
}

// A line that falls fast (X = 2: flat, then down at the right); one along the top for most steps,
// as huge X draw on a scale that reaches far below (1e30); a segment that cuts through the upper
// right with no point inside it; the same line with the magnifier in the lower left.
const std::vector<TPlotPoint> kFallsFast{{40, 10},  {160, 20},  {280, 40},
                                         {400, 90}, {520, 170}, {640, 310}};
const std::vector<TPlotPoint> kAlongTheTop{{40, 10},  {140, 14}, {240, 18},  {340, 22}, {440, 26},
                                           {540, 30}, {600, 34}, {620, 200}, {640, 310}};
const std::vector<TPlotPoint> kThroughTheCorner{{40, 10}, {500, 12}, {640, 60}};

INSTANTIATE_TEST_SUITE_P(
    Lines, LegendCornerTest,
    testing::Values(TLegendCornerCase{"FallsFast", {kFallsFast}, {}, false},
                    TLegendCornerCase{"AlongTheTop", {kAlongTheTop}, {}, true},
                    TLegendCornerCase{"SeveralAlongTheTop", {kFallsFast, kAlongTheTop}, {}, true},
                    TLegendCornerCase{"SegmentThroughTheCorner", {kThroughTheCorner}, {}, true},
                    TLegendCornerCase{"MagnifierInTheLowerLeft",
                                      {kAlongTheTop},
                                      TPlotRect{48, 166, 240, 135},
                                      false},
                    TLegendCornerCase{"NoLines", {}, {}, false}),
    [](const testing::TestParamInfo<TLegendCornerCase> &info) { return info.param.name; });

TEST(LineSegmentsCrossing, CountsSegmentsAndLonePoints) {
    const TPlotRect frame{100, 100, 50, 50};
    EXPECT_EQ(LineSegmentsCrossing(frame, {{{0, 0}, {200, 200}}}), 1);   // across, no point inside
    EXPECT_EQ(LineSegmentsCrossing(frame, {{{0, 0}, {200, 0}}}), 0);     // above it
    EXPECT_EQ(LineSegmentsCrossing(frame, {{{0, 120}, {99, 120}}}), 0);  // stops short of it
    EXPECT_EQ(LineSegmentsCrossing(frame, {{{0, 120}, {100, 120}}}), 1); // touches its edge
    EXPECT_EQ(LineSegmentsCrossing(frame, {{{120, 0}, {120, 300}}}), 1); // upright through it
    EXPECT_EQ(LineSegmentsCrossing(frame, {{{120, 120}}, {{10, 10}}}), 1);
    EXPECT_EQ(LineSegmentsCrossing(frame, {{{0, 0}, {120, 120}, {300, 120}, {300, 0}}}), 2);
}

// The legend stands inside the upper right of the area, a line of text for each entry, the names
// to the right of their samples.
TEST(PlotLayoutTest, LegendInTheUpperRight) {
    const TPlotRect area{40, 10, 601, 300};
    const TPlotTextSizes text{14, 11, 0, 0, 10};
    const TPlotRect frame = LegendFrame(area, 5, text, 80, {}, {});
    EXPECT_GE(frame.left, area.left);
    EXPECT_LE(frame.left + frame.width, area.left + area.width);
    EXPECT_GE(frame.top, area.top);
    EXPECT_GE(frame.height, 5 * text.lineHeight);
    for (int entry = 0; entry < 5; ++entry) {
        const TLegendEntry at = LegendEntry(frame, entry, text);
        EXPECT_GE(at.sampleLeft, frame.left);
        EXPECT_GE(at.nameLeft, at.sampleLeft + kLegendSample);
        EXPECT_LE(at.nameLeft + 80, frame.left + frame.width);
        EXPECT_GE(at.nameBaseline - text.ascent, frame.top + entry * text.lineHeight);
        EXPECT_LE(at.nameBaseline - text.ascent + text.lineHeight, frame.top + frame.height);
    }
}
