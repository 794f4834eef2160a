// Tests of the step table without a toolkit, as the command line writes it: another format's run in
// the columns every run has, and a recorded run in all of the window's columns, the pixel ones
// empty for the pair that was not drawn.
#include "steps/StepRows.h"
#include "iteration/GeometricRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string &table) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < table.size();) {
        const std::size_t end = table.find('\n', start);
        lines.push_back(table.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// binary64 for X = 2: at rest on the neighbours of √2 after six replacements, P one unit below the
// correctly rounded root, 0x1.6a09e667f3bcdp+0 = 1.4142135623730951.
TEST(StepRows, TableOfBinary64) {
    const TRunRecord none;
    TStepRows rows(&none);
    const std::unique_ptr<TFormatRun> run =
        RunInFormat(TFormat::Binary64, *TTypedNumber::Read("2", "."));
    rows.ShowFormatRun(run.get());
    const std::vector<std::string> lines = Lines(rows.WholeTable(","));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Шаг\tP\tQ\tP − Q\tP − √X\tВерных цифр");
    EXPECT_EQ(lines[1], "0\t1\t2\t-1\t-0,41421356237309515\t0");
    EXPECT_EQ(lines[7], "6\t1,414213562373095\t1,4142135623730951\t-2,220446049250313e-16\t"
                        "-2,220446049250313e-16\t15");
}

// X = 4 as a picture would record it: each pair but the last drawn, its rectangle's corner given
// here. P − √X and the digits are against √4 = 2 exactly, which the run reaches; 2.5 less 1.6
// rounded to the x87's 64 bits is the x87's value nearest 0.9 (worked out with exact fractions).
TEST(StepRows, RecordedRunInEveryColumn) {
    TRunRecord record;
    record.Start(4, 513);
    TRectangleSequence sides(4);
    for (int drawn = 0; !sides.Ended(); ++drawn) {
        record.AddDrawn(sides.P(), sides.Q(), 500 - drawn, 100 + drawn, 0);
        sides.Next();
    }
    record.Finish(sides.P(), sides.Q());
    TStepRows rows(&record);
    const std::vector<std::string> lines = Lines(rows.WholeTable(","));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Шаг\tP\tQ\tP − Q\tP − √X\tВерных цифр\tШирина, пикс.\tВысота, пикс.");
    EXPECT_EQ(lines[1], "0\t1\t4\t-3\t-1\t0\t500\t100");
    EXPECT_EQ(lines[2], "1\t2,5\t1,6\t0,9\t0,5\t0\t499\t101");
    EXPECT_EQ(lines[7], "6\t2\t2\t0\t0\tвсе\t\t");
}

// No root for a negative X: its error and digits stay empty.
TEST(StepRows, NegativeXHasNoErrorOrDigits) {
    TRunRecord record;
    record.Start(-4, 513);
    record.Finish(1, -4);
    const TStepRows rows(&record);
    EXPECT_EQ(Lines(rows.WholeTable("."))[1], "0\t1\t-4\t5\t\t\t\t");
}

} // namespace
