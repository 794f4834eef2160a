// Tests of where the convergence plot puts things: the levels, the decade and step ticks for small
// and huge ranges, 0 on the floor, the per-column envelope at 8199 rows against a row-by-row
// walk, and which row a pixel column picks.
#include "steps/PlotGeometry.h"
#include "numbers/NumberText.h"
#include "tests/steps/IterationDifferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>

namespace {

constexpr Extended kMinusInfinity = -std::numeric_limits<Extended>::infinity();

// --- Levels -------------------------------------------------------------------------------

struct TLevelCase {
    std::string name;
    Extended difference;
    Extended level;
    Extended within;
};

class LevelTest : public testing::TestWithParam<TLevelCase> {};

TEST_P(LevelTest, IsLog10OfTheMagnitude) {
    const TLevelCase &c = GetParam();
    const Extended level = LevelsOf({c.difference}).front().log10;
    if (IsInfinite(c.level))
        EXPECT_EQ(level, c.level);
    else
        EXPECT_NEAR(static_cast<double>(level - c.level), 0.0, static_cast<double>(c.within));
}

INSTANTIATE_TEST_SUITE_P(
    Differences, LevelTest,
    testing::Values(TLevelCase{"zero_stands_on_the_floor", 0.0L, kMinusInfinity, 0},
                    TLevelCase{"negative_zero_too", -0.0L, kMinusInfinity, 0},
                    TLevelCase{"sign_is_dropped", -1000.0L, 3.0L, 1e-18L},
                    TLevelCase{"one_is_decade_zero", 1.0L, 0.0L, 0},
                    // Beyond double's range: the level must come from the 80-bit value itself.
                    TLevelCase{"largest_extended", std::numeric_limits<Extended>::max(),
                               4932.0754489586679L, 1e-12L},
                    TLevelCase{"smallest_subnormal", std::numeric_limits<Extended>::denorm_min(),
                               -4950.4382786941708L, 1e-12L},
                    TLevelCase{"just_above_one", 1.0L + std::numeric_limits<Extended>::epsilon(),
                               4.7086302077797e-20L, 1e-32L}),
    [](const testing::TestParamInfo<TLevelCase> &info) { return info.param.name; });

// --- Tick steps -------------------------------------------------------------------------------

struct TStepCase {
    std::string name;
    double pixelsPerUnit;
    int minGap;
    long long step;
};

class NiceTickStepTest : public testing::TestWithParam<TStepCase> {};

TEST_P(NiceTickStepTest, IsTheSmallestOneTwoFiveStepThatKeepsTheGap) {
    const TStepCase &c = GetParam();
    EXPECT_EQ(NiceTickStep(c.pixelsPerUnit, c.minGap), c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NiceTickStepTest,
    testing::Values(TStepCase{"every_unit_when_they_lie_far_apart", 30, 18, 1},
                    TStepCase{"exactly_the_gap_is_enough", 18, 18, 1}, TStepCase{"two", 10, 18, 2},
                    TStepCase{"five", 4, 18, 5}, TStepCase{"ten", 2, 18, 10},
                    TStepCase{"fifty", 0.4, 18, 50},
                    TStepCase{"ten_thousand_decades_in_300_pixels", 299.0 / 9884, 20, 1000},
                    TStepCase{"ten_thousand_decades_in_100_pixels", 99.0 / 9884, 20, 2000},
                    TStepCase{"no_pixels_gives_no_second_tick", 0, 18, 100'000'000'000'000'000LL}),
    [](const testing::TestParamInfo<TStepCase> &info) { return info.param.name; });

// --- Decade axis ------------------------------------------------------------------------------

struct TAxisCase {
    std::string name;
    std::vector<Extended> differences;
    int height;
    int bottomDecade;
    int topDecade;
    long long step;
    bool floor;
};

class DecadeAxisTest : public testing::TestWithParam<TAxisCase> {};

constexpr int kMinDecadeGap = 20;

TEST_P(DecadeAxisTest, SpansTheRangeWithLabelsThatDoNotOverlap) {
    const TAxisCase &c = GetParam();
    const TPlotRect area{50, 10, 500, c.height};
    const TPlotGeometry plot(LevelsOf(c.differences), area, kMinDecadeGap, 40);
    EXPECT_EQ(plot.BottomDecade(), c.bottomDecade);
    EXPECT_EQ(plot.TopDecade(), c.topDecade);
    EXPECT_EQ(plot.DecadeStep(), c.step);
    EXPECT_EQ(plot.HasFloor(), c.floor);

    // The top decade sits on the area's top line; the bottom decade on its bottom line, or one
    // label gap over the floor, which is the bottom line then.
    const int bottomLine = area.top + area.height - 1;
    EXPECT_DOUBLE_EQ(plot.YOfLevel(plot.TopDecade()), area.top);
    if (c.floor) {
        EXPECT_DOUBLE_EQ(plot.FloorY(), bottomLine);
        EXPECT_LE(plot.YOfLevel(plot.BottomDecade()), plot.FloorY() - 4);
    } else {
        EXPECT_DOUBLE_EQ(plot.YOfLevel(plot.BottomDecade()), bottomLine);
    }

    const std::vector<TDecadeTick> &ticks = plot.DecadeTicks();
    ASSERT_FALSE(ticks.empty());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE("tick 10^" + std::to_string(ticks[i].exponent));
        EXPECT_EQ(ticks[i].exponent % c.step, 0);
        EXPECT_GE(ticks[i].exponent, plot.BottomDecade());
        EXPECT_LE(ticks[i].exponent, plot.TopDecade());
        EXPECT_DOUBLE_EQ(ticks[i].y, plot.YOfLevel(ticks[i].exponent));
        if (i > 0) {
            EXPECT_EQ(ticks[i].exponent, ticks[i - 1].exponent - c.step);
            EXPECT_GE(ticks[i].y - ticks[i - 1].y, kMinDecadeGap);
        }
    }
    // Every multiple of the step in the range has its tick: none is left out at either end.
    EXPECT_LT(ticks.back().exponent - c.step, plot.BottomDecade());
    EXPECT_GT(ticks.front().exponent + c.step, plot.TopDecade());

    // Every row lies inside the area, rows that are 0 on the floor and no other row there.
    for (int row = 0; row < plot.RowCount(); ++row) {
        const double y = plot.YOfRow(row);
        EXPECT_GE(y, area.top);
        EXPECT_LE(y, bottomLine);
        if (c.differences[static_cast<std::size_t>(row)] == 0) {
            EXPECT_DOUBLE_EQ(y, plot.FloorY()) << "row " << row;
        } else if (c.floor) {
            EXPECT_LT(y, plot.FloorY() - 3) << "row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, DecadeAxisTest,
    testing::Values(
        // 3 ... 4.3e-15, 0: sixteen decades and a floor in 200 pixels.
        TAxisCase{"x_4_a_few_decades_and_a_zero", IterationDifferences(4), 200, -15, 1, 2, true},
        TAxisCase{"x_4_taller_labels_every_decade", IterationDifferences(4), 600, -15, 1, 1, true},
        // The halving phase from 1.19e4932 down to the root, then a few quadratic steps that end
        // on the two neighbours of the root, one unit in the last place (about 5.9e2446) apart.
        TAxisCase{"largest_extended_thousands_of_decades", IterationDifferences(kLargestExtended),
                  300, 2446, 4933, 200, false},
        TAxisCase{
            "ten_thousand_decades",
            {std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::denorm_min()},
            300,
            -4951,
            4933,
            1000,
            false},
        TAxisCase{"a_single_whole_decade_gets_room", {100.0L}, 200, 1, 3, 1, false},
        TAxisCase{"within_one_decade", {300.0L, 200.0L}, 200, 2, 3, 1, false},
        TAxisCase{"zeros_alone", {0.0L, 0.0L}, 200, 0, 1, 1, true},
        TAxisCase{"a_low_area_still_labels_both_ends_of_one_decade", {5.0L}, 45, 0, 1, 1, false}),
    [](const testing::TestParamInfo<TAxisCase> &info) { return info.param.name; });

// --- Envelope and row mapping -------------------------------------------------------------

// Levels that jump about, with zeros among them, so that every column has something to keep.
std::vector<Extended> RaggedDifferences(int rows) {
    std::vector<Extended> differences;
    unsigned state = 12345;
    for (int row = 0; row < rows; ++row) {
        state = state * 1103515245u + 12345u;
        const int decade = static_cast<int>((state >> 8) % 200) - 100;
        Extended power = 0;
        TryStrToFloat("1e" + std::to_string(decade), power, ".");
        differences.push_back(row % 97 == 13 ? 0.0L : power * (row % 2 ? -1 : 1));
    }
    return differences;
}

struct TMappingCase {
    std::string name;
    std::vector<Extended> differences;
    int width;
};

class PlotMappingTest : public testing::TestWithParam<TMappingCase> {
protected:
    static constexpr TPlotRect Area(int width) { return {37, 5, width, 240}; }
};

TEST_P(PlotMappingTest, EnvelopeHoldsEveryRowOfItsColumn) {
    const TMappingCase &c = GetParam();
    const TPlotGeometry plot(LevelsOf(c.differences), Area(c.width), 20, 40);

    // Row by row: which rows land on each pixel column, their extremes, their order.
    struct TBrute {
        int first = -1;
        int last = -1;
        double top = 0;
        double bottom = 0;
    };
    std::map<int, TBrute> brute;
    for (int row = 0; row < plot.RowCount(); ++row) {
        TBrute &column = brute[plot.XOfRow(row)];
        const double y = plot.YOfRow(row);
        if (column.first < 0) {
            column.first = row;
            column.top = column.bottom = y;
        }
        column.last = row;
        column.top = std::min(column.top, y);
        column.bottom = std::max(column.bottom, y);
    }

    ASSERT_EQ(plot.Columns().size(), brute.size());
    auto expected = brute.begin();
    for (const TPlotColumn &column : plot.Columns()) {
        SCOPED_TRACE("column " + std::to_string(column.x));
        EXPECT_EQ(column.x, expected->first);
        EXPECT_EQ(column.firstRow, expected->second.first);
        EXPECT_EQ(column.lastRow, expected->second.last);
        EXPECT_EQ(column.yFirst, plot.YOfRow(expected->second.first));
        EXPECT_EQ(column.yLast, plot.YOfRow(expected->second.last));
        EXPECT_EQ(column.yTop, expected->second.top);
        EXPECT_EQ(column.yBottom, expected->second.bottom);
        ++expected;
    }
    // When rows outnumber the columns, no column of the area is left without its rows.
    if (plot.RowCount() >= c.width) {
        EXPECT_EQ(static_cast<int>(plot.Columns().size()), c.width);
    }
}

TEST_P(PlotMappingTest, RowsAndPixelColumnsMapBothWays) {
    const TMappingCase &c = GetParam();
    const TPlotRect area = Area(c.width);
    const TPlotGeometry plot(LevelsOf(c.differences), area, 20, 40);
    const int lastRow = plot.RowCount() - 1;
    const int right = area.left + area.width - 1;

    EXPECT_EQ(plot.XOfRow(0), area.left);
    if (lastRow > 0) {
        EXPECT_EQ(plot.XOfRow(lastRow), right);
    }
    EXPECT_EQ(plot.RowAtX(area.left), 0);
    EXPECT_EQ(plot.RowAtX(area.left - 30), 0);
    // A single column has every row on it; any of them is nearest.
    if (c.width > 1) {
        EXPECT_EQ(plot.RowAtX(right), lastRow);
        EXPECT_EQ(plot.RowAtX(right + 30), lastRow);
    }

    // Each pixel column picks a row landing as near to it as any row lands.
    for (int x = area.left; x <= right; ++x) {
        const int row = plot.RowAtX(x);
        ASSERT_GE(row, 0);
        ASSERT_LE(row, lastRow);
        int nearest = std::abs(plot.XOfRow(0) - x);
        for (int other = 1; other <= lastRow; ++other)
            nearest = std::min(nearest, std::abs(plot.XOfRow(other) - x));
        ASSERT_EQ(std::abs(plot.XOfRow(row) - x), nearest) << "x " << x << " picks row " << row;
    }
    // And a row's own column picks that row, or one landing on the same column.
    for (int row = 0; row <= lastRow; ++row)
        ASSERT_EQ(plot.XOfRow(plot.RowAtX(plot.XOfRow(row))), plot.XOfRow(row)) << "row " << row;
}

TEST_P(PlotMappingTest, StepLabelsKeepTheirGap) {
    const TMappingCase &c = GetParam();
    constexpr int kMinStepGap = 40;
    const TPlotGeometry plot(LevelsOf(c.differences), Area(c.width), 20, kMinStepGap);
    const std::vector<TStepTick> &ticks = plot.StepTicks();
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().step, 0);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].x, plot.XOfRow(ticks[i].step));
        EXPECT_LT(ticks[i].step, plot.RowCount());
        if (i > 0) {
            EXPECT_EQ(ticks[i].step - ticks[i - 1].step, plot.StepStep());
            EXPECT_GE(ticks[i].x - ticks[i - 1].x, kMinStepGap - 1);
        }
    }
    EXPECT_GE(ticks.back().step + plot.StepStep(), plot.RowCount());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlotMappingTest,
    testing::Values(TMappingCase{"largest_extended_8199_rows_in_600_columns",
                                 IterationDifferences(kLargestExtended), 600},
                    TMappingCase{"ragged_8199_rows_in_577_columns", RaggedDifferences(8199), 577},
                    TMappingCase{"ragged_rows_as_many_as_columns", RaggedDifferences(300), 300},
                    TMappingCase{"ragged_one_row_more_than_columns", RaggedDifferences(301), 300},
                    TMappingCase{"x_2_six_rows_far_apart", IterationDifferences(2), 600},
                    TMappingCase{"two_rows", {1.0L, 0.0L}, 600},
                    TMappingCase{"one_row", {5.0L}, 600},
                    TMappingCase{"a_one_pixel_area", RaggedDifferences(50), 1}),
    [](const testing::TestParamInfo<TMappingCase> &info) { return info.param.name; });

TEST(PlotGeometryTest, NoRowsPicksNoRow) {
    const TPlotGeometry plot({}, {0, 0, 300, 200}, 20, 40);
    EXPECT_EQ(plot.RowCount(), 0);
    EXPECT_EQ(plot.RowAtX(100), -1);
    EXPECT_TRUE(plot.Columns().empty());
    EXPECT_TRUE(plot.StepTicks().empty());
}

TEST(PlotGeometryTest, TheLargestExtendedShowsItsHalvingAndItsQuadraticFinish) {
    const std::vector<Extended> differences = IterationDifferences(kLargestExtended);
    ASSERT_EQ(differences.size(), 8199u);
    const std::vector<TDecades> levels = LevelsOf(differences);
    const TPlotGeometry plot(levels, {0, 0, 600, 301}, 20, 40);
    // Halving: each step takes log10(2) of a decade off, so the first 8000 steps fall along a
    // straight line from the top to about half the top's decades.
    const double slopeStart = plot.YOfRow(1000) - plot.YOfRow(0);
    const double slopeLate = plot.YOfRow(8000) - plot.YOfRow(7000);
    EXPECT_NEAR(slopeStart, slopeLate, 0.01);
    EXPECT_GT(slopeStart, 0);

    // The finish falls into the last column; magnified, one of its steps falls further than
    // ten halvings do.
    const int first = MagnifiedFirstRow(plot);
    ASSERT_EQ(first, 8198 - (kMagnifiedRows - 1));
    const std::vector<TDecades> tail(levels.begin() + first, levels.end());
    const TPlotGeometry magnified(tail, {20, 200, 220, 100}, 20, 40);
    const double halving = magnified.YOfRow(1) - magnified.YOfRow(0);
    double steepest = 0;
    for (int row = 1; row < magnified.RowCount(); ++row)
        steepest = std::max(steepest, magnified.YOfRow(row) - magnified.YOfRow(row - 1));
    EXPECT_GT(halving, 0);
    EXPECT_GT(steepest, 10 * halving);
}

struct TMagnifierCase {
    std::string name;
    Extended x;
    int width;
    bool magnified;
};

class MagnifierTest : public testing::TestWithParam<TMagnifierCase> {};

TEST_P(MagnifierTest, MagnifiesCrowdedLastRowsWhereTheLineNeverGoes) {
    const TMagnifierCase &c = GetParam();
    const std::vector<Extended> differences = IterationDifferences(c.x);
    const TPlotRect area{60, 20, c.width, 240};
    const TPlotGeometry plot(LevelsOf(differences), area, 20, 40);
    const int first = MagnifiedFirstRow(plot);
    ASSERT_EQ(first >= 0, c.magnified) << differences.size() << " rows";
    if (!c.magnified)
        return;
    EXPECT_EQ(first, plot.RowCount() - kMagnifiedRows);

    // The frame lies in the lower left of the area, and every row in its columns passes above
    // it: the magnifier hides none of the line.
    const TPlotRect frame = MagnifierFrame(area);
    EXPECT_GE(frame.left, area.left);
    EXPECT_LE(frame.left + frame.width, area.left + area.width / 2);
    EXPECT_LE(frame.top + frame.height, area.top + area.height);
    EXPECT_GE(frame.top, area.top + area.height / 2);
    for (const TPlotColumn &column : plot.Columns()) {
        if (column.x >= frame.left - 2 && column.x <= frame.left + frame.width + 1) {
            ASSERT_LT(column.yBottom, frame.top - 2) << "column " << column.x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MagnifierTest,
    testing::Values(TMagnifierCase{"largest_extended", kLargestExtended, 600, true},
                    TMagnifierCase{"nearest_1e4932_ends_at_0", 1e4932L, 600, true},
                    TMagnifierCase{"x_1e300_503_steps_in_400_columns", 1e300L, 400, true},
                    TMagnifierCase{"x_1e2000", 1e2000L, 500, true},
                    TMagnifierCase{"x_1e120_about_200_steps", 1e120L, 500, true},
                    TMagnifierCase{"x_1e300_steps_far_enough_apart", 1e300L, 1600, false},
                    TMagnifierCase{"x_1e_minus_17_33_rows", 1e-17L, 600, false},
                    TMagnifierCase{"x_2_six_rows", 2.0L, 600, false},
                    TMagnifierCase{"below_the_tolerance_one_row", -4.0L, 600, false}),
    [](const testing::TestParamInfo<TMagnifierCase> &info) { return info.param.name; });

} // namespace

// Several runs in one plot: X = 2 in binary64 (7 rows, resting 2.2e-16 apart) beside the x87's
// (6 rows, ending at 0): the axis spans the longer run and every decade of both, a row lands on
// the same column in either run's geometry, and the shorter run's clicks pick its own rows only.
TEST(PlotGeometryTest, SeveralRunsShareTheAxes) {
    const std::vector<TDecades> x87 = LevelsOf(IterationDifferences(2));
    std::vector<TDecades> binary64 = x87;
    binary64.push_back({-15.65L, -16, -15});
    const TPlotSpan span = SpanOf({&x87, &binary64});
    EXPECT_EQ(span.rowCount, 7);
    EXPECT_EQ(span.range.bottom, std::min(DecadeRangeOf(x87).bottom, -16));
    EXPECT_EQ(span.range.top, DecadeRangeOf(x87).top);
    const TPlotRect area{40, 10, 601, 300};
    const TPlotGeometry shorter(x87, area, 20, 30, span);
    const TPlotGeometry longer(binary64, area, 20, 30, span);
    EXPECT_EQ(shorter.RowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(shorter.XOfRow(row), longer.XOfRow(row)) << row;
        EXPECT_EQ(shorter.YOfRow(row), longer.YOfRow(row)) << row;
    }
    EXPECT_EQ(longer.XOfRow(6), area.left + area.width - 1);
    EXPECT_EQ(shorter.RowAtX(area.left + area.width - 1), 5);
    EXPECT_EQ(shorter.StepTicks().back().step, longer.StepTicks().back().step);
    EXPECT_EQ(shorter.TopDecade(), longer.TopDecade());
    EXPECT_EQ(shorter.BottomDecade(), longer.BottomDecade());
}
