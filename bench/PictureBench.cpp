// The cost of drawing the picture for the Extended nearest 1e4932 (8197 rectangles, most of them
// 0 pixels wide) into a shown 513 x 513 image control: repainting what changed after each
// rectangle, against not repainting at all and against repainting the whole control each time.
#include "BenchmarkApplication.h"
#include "picture/IterationPicture.h"
#include "tests/support/ShownImage.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

constexpr Extended kX = 1e4932L;

// Made in main, so that the window goes before the application object does.
TShownImage *shownImage = nullptr;

TShownImage &Shown() {
    return *shownImage;
}

int RectangleCount() {
    int count = 0;
    ForEachIterationRectangle(kX, Shown().image->width(), [&count](int, int) { ++count; });
    return count;
}

// Runs `draw` once per iteration; the window handles its pending events in between, untimed.
template <typename Draw> void Measure(benchmark::State &state, Draw draw) {
    TImage *image = Shown().image;
    for (auto _ : state) {
        draw(image);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rectangles"] = RectangleCount();
    state.counters["side"] = image->width();
}

// The rectangles and colours of DrawIterations, with `repaint` in place of its repaint.
template <typename Repaint> void DrawWith(TImage *image, Repaint repaint) {
    ClearPicture(image, clSilver);
    ForEachIterationRectangle(kX, image->width(), [&](int x2, int y2) {
        TCanvas *canvas = image->Canvas();
        canvas->Brush.Color = RandomLightColour();
        canvas->Rectangle(0, 0, x2, y2);
        repaint(image);
    });
}

void RepaintWhatChanged(benchmark::State &state) {
    Measure(state, [](TImage *image) { DrawIterations(image, kX); });
}

void NoRepaint(benchmark::State &state) {
    Measure(state, [](TImage *image) { DrawWith(image, [](TImage *) {}); });
}

void RepaintWholeControl(benchmark::State &state) {
    Measure(state, [](TImage *image) { DrawWith(image, [](TImage *shown) { shown->repaint(); }); });
}

} // namespace

BENCHMARK(RepaintWhatChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(NoRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintWholeControl)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    TBenchmarkApplication application(argc, argv);
    TShownImage shown;
    if (!shown.Exposed())
        return 1;
    DrawIterations(shown.image, 4); // a first run makes the control square, as in the window
    shownImage = &shown;
    return application.RunBenchmarks(argc, argv);
}
