// Cost of the root iteration, in total and per replacement.
#include "iteration/GeometricRoot.h"

#include <benchmark/benchmark.h>

namespace {

void RunGeometricRoot(benchmark::State &state, Extended x) {
    std::int32_t count = 0;
    for (auto _ : state) {
        Extended input = x;
        // Hides the value from the compiler, which could otherwise work with the constant x ahead
        // of the loop.
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(GeometricRoot(input, count));
    }
    state.counters["replacements"] = count;
    // The rate is replacements per second and kInvert makes it seconds per replacement: 8000 in
    // 0.004 s give 5e-7.
    state.counters["per_replacement"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(RunGeometricRoot, four, 4.0L);
BENCHMARK_CAPTURE(RunGeometricRoot, ten_to_300, 1e300L);
BENCHMARK_CAPTURE(RunGeometricRoot, near_top_of_range, 1e4932L);

} // namespace
