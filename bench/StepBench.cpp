// The step window's costs for the largest Extended (8199 rows) and for small X whose rectangles
// fill the picture: what recording adds to the run's picture, moving the selection by one row
// (the picture's repaint included) at rows across the run, and opening the window (until it is
// painted, and until the other formats are shown in it); and the whole of a click's run for the
// largest Extended.
#include "BenchmarkApplication.h"
#include "iteration/GeometricRoot.h"
#include "mainwindow/PictureSteps.h"
#include "numbers/ExtendedMath.h"
#include "numbers/NumberText.h"
#include "picture/IterationPicture.h"
#include "tests/support/ShownImage.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr Extended kLargest = std::numeric_limits<Extended>::max();

// Made in main, so that the window goes before the application object does.
TShownImage *shownImage = nullptr;

// The record the runs write into, as the main window keeps one.
TRunRecord record;

void Settle(benchmark::State &state) {
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// The run's picture as the main window draws it, without and with its record.
void PictureWithoutRecord(benchmark::State &state) {
    TImage *image = shownImage->image;
    for (auto _ : state) {
        DrawIterations(image, kLargest);
        Settle(state);
    }
}

void PictureWithRecord(benchmark::State &state) {
    TImage *image = shownImage->image;
    for (auto _ : state) {
        DrawIterations(image, kLargest, &record);
        Settle(state);
    }
    state.counters["rows"] = record.RowCount();
}

// What a click on the button computes for the largest Extended: the root and its count, the
// platform's root, the three result texts, the picture with its record.
void ClickRun(benchmark::State &state) {
    TImage *image = shownImage->image;
    for (auto _ : state) {
        std::int32_t count = 0;
        const Extended R = GeometricRoot(kLargest, count);
        const Extended S = Sqrt(kLargest);
        benchmark::DoNotOptimize(FloatToStr(R, "."));
        benchmark::DoNotOptimize(FloatToStr(S, "."));
        benchmark::DoNotOptimize(FloatToStr(R - S, "."));
        DrawIterations(image, kLargest, &record);
        Settle(state);
    }
    state.counters["rows"] = record.RowCount();
}

const Extended kValues[] = {kLargest, 2, 4, 100};

// Down and Up in turn from a row at `state.range(1)` percent of the run for X = kValues[range(0)]:
// each iteration is one move, the selection, the plot's marker (over every format's line) and the
// picture's repaint.
void MoveOneRow(benchmark::State &state) {
    const Extended X = kValues[state.range(0)];
    DrawIterations(shownImage->image, X, &record);
    TPictureSteps steps(shownImage->image, &record, &shownImage->window);
    TStepWindow &window = *steps.Window();
    // Opened as the user opens it, so the plot carries every format's line.
    steps.Open();
    const QDeadlineTimer deadline(10'000);
    while (steps.FormatRuns() == nullptr && !deadline.hasExpired())
        QCoreApplication::processEvents();
    const int rows = record.RowCount();
    const int from = std::min(static_cast<int>(state.range(1) * (rows - 1) / 100), rows - 2);
    window.SelectRow(from);
    QCoreApplication::processEvents();
    int next = from + 1;
    for (auto _ : state) {
        window.SelectRow(next);
        next = next == from ? from + 1 : from;
        Settle(state);
    }
    state.counters["rows"] = rows;
    state.counters["row"] = from;
    window.close();
}

// A new step window over the run of the largest Extended, opened until `done(steps, painted)`:
// until it is first painted, showing the record's run (what the user waits for), and until the
// other formats' runs, made after that paint, are shown as well.
template <typename Done> void OpenWindowUntil(benchmark::State &state, Done done) {
    DrawIterations(shownImage->image, kLargest, &record);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        auto steps =
            std::make_unique<TPictureSteps>(shownImage->image, &record, &shownImage->window);
        bool painted = false;
        QObject::connect(steps->Window(), &TStepWindow::painted, [&painted] { painted = true; });
        steps->Open();
        const QDeadlineTimer deadline(10'000);
        while (!done(*steps, painted) && !deadline.hasExpired())
            QCoreApplication::processEvents();
        if (!done(*steps, painted)) {
            state.SkipWithError("the step window was never painted");
            break;
        }
        state.PauseTiming();
        steps.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = record.RowCount();
}

void OpenWindow(benchmark::State &state) {
    OpenWindowUntil(state, [](const TPictureSteps &, bool painted) { return painted; });
}

void OpenWindowWithFormats(benchmark::State &state) {
    OpenWindowUntil(state, [](const TPictureSteps &steps, bool painted) {
        return painted && steps.FormatRuns() != nullptr;
    });
}

} // namespace

BENCHMARK(PictureWithoutRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(PictureWithRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickRun)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveOneRow)
    ->ArgNames({"X", "percent"})
    ->ArgsProduct({{0}, {0, 25, 50, 75, 100}})
    ->ArgsProduct({{1, 2, 3}, {0, 50, 100}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindowWithFormats)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    TBenchmarkApplication application(argc, argv);
    TShownImage shown;
    if (!shown.Exposed())
        return 1;
    DrawIterations(shown.image, 4); // a first run makes the control square, as in the window
    shownImage = &shown;
    return application.RunBenchmarks(argc, argv);
}
