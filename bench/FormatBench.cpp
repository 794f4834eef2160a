// Cost of the root iteration in every format for the largest Extended, the longest run the window
// can make: each format alone, all five together, and the comparison's whole table with its
// texts, digits and units in the last place.
#include "iteration/FormatRun.h"
#include "iteration/FormatRuns.h"
#include "iteration/FormatTexts.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const TTypedNumber &LargestExtended() {
    static const TTypedNumber X = *TTypedNumber::Read("1.189731495357231765e4932", ".");
    return X;
}

void OneFormat(benchmark::State &state, TFormat format) {
    int steps = 0;
    for (auto _ : state) {
        const std::unique_ptr<TFormatRun> run = RunInFormat(format, LargestExtended());
        steps = run->Steps();
        benchmark::DoNotOptimize(run.get());
    }
    state.counters["replacements"] = steps;
}

BENCHMARK_CAPTURE(OneFormat, binary32, TFormat::Binary32)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneFormat, binary64, TFormat::Binary64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneFormat, x87, TFormat::X87)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneFormat, binary128, TFormat::Binary128)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneFormat, reference_256, TFormat::Reference)->Unit(benchmark::kMillisecond);

void AllFormats(benchmark::State &state) {
    for (auto _ : state) {
        for (const TFormatDescriptor &format : kFormats) {
            const std::unique_ptr<TFormatRun> run = RunInFormat(format.format, LargestExtended());
            benchmark::DoNotOptimize(run.get());
        }
    }
}
BENCHMARK(AllFormats)->Unit(benchmark::kMillisecond);

void ComparisonOfAllFormats(benchmark::State &state) {
    for (auto _ : state) {
        const TFormatRuns runs(LargestExtended());
        benchmark::DoNotOptimize(ComparisonTable(runs.Runs(), runs.X(), "."));
    }
}
BENCHMARK(ComparisonOfAllFormats)->Unit(benchmark::kMillisecond);

} // namespace
