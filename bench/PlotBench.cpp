// The convergence plot at 8199 rows, the largest Extended's run: one paint into an offscreen
// image at the step window's size, the same after a resize (the geometry made anew), handing
// the plot its rows, and the rows' levels alone (the decimal logarithm and the exact decades),
// beside the logarithm taken through MPFR alone.
#include "BenchmarkApplication.h"
#include "iteration/GeometricRoot.h"
#include "numbers/DecimalLogarithm.h"
#include "numbers/ExtendedBits.h"
#include "steps/ConvergencePlot.h"
#include "tests/steps/PlotRows.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

std::vector<Extended> LargestRun() {
    TRectangleSequence sides(0x1.fffffffffffffffep16383L);
    std::vector<Extended> rows{sides.P() - sides.Q()};
    while (!sides.Ended()) {
        sides.Next();
        rows.push_back(sides.P() - sides.Q());
    }
    return rows;
}

const QSize kSize(760, 300);

void Paint(benchmark::State &state) {
    TConvergencePlot plot;
    plot.resize(kSize);
    TPlotRows rows(plot);
    rows.Show(LargestRun());
    rows.Select(8198);
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    plot.render(&image); // the geometry is made once, as a shown plot has it between resizes
    for (auto _ : state) {
        plot.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["rows"] = 8199;
}

void PaintAfterResize(benchmark::State &state) {
    TConvergencePlot plot;
    TPlotRows rows(plot);
    rows.Show(LargestRun());
    rows.Select(8198);
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    int width = kSize.width();
    for (auto _ : state) {
        width = width == kSize.width() ? kSize.width() - 1 : kSize.width();
        plot.resize(width, kSize.height());
        plot.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void SetDifferences(benchmark::State &state) {
    TConvergencePlot plot;
    plot.resize(kSize);
    const std::vector<Extended> rows = LargestRun();
    for (auto _ : state)
        plot.SetDifferences(rows);
    state.counters["rows"] = static_cast<double>(rows.size());
}

void Levels(benchmark::State &state) {
    const std::vector<Extended> rows = LargestRun();
    for (auto _ : state)
        benchmark::DoNotOptimize(LevelsOf(rows));
    state.counters["rows"] = static_cast<double>(rows.size());
}

void LogarithmsThroughMpfrAlone(benchmark::State &state) {
    const std::vector<Extended> rows = LargestRun();
    for (auto _ : state)
        for (const Extended d : rows)
            if (d != 0)
                benchmark::DoNotOptimize(Log10OfPositiveByMpfr(BitsOf(Abs(d))));
    state.counters["rows"] = static_cast<double>(rows.size());
}

} // namespace

BENCHMARK(Levels)->Unit(benchmark::kMillisecond);
BENCHMARK(LogarithmsThroughMpfrAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintAfterResize)->Unit(benchmark::kMillisecond);
BENCHMARK(SetDifferences)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    TBenchmarkApplication application(argc, argv);
    return application.RunBenchmarks(argc, argv);
}
