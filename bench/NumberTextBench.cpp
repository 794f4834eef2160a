// Number texts: the read and write of one typical X, and the read of a very long digit text.
#include "numbers/NumberText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ReadAndWriteTypicalNumber(benchmark::State &state) {
    const std::string text = "12345.678";
    for (auto _ : state) {
        Extended value = 0;
        const bool read = TryStrToFloat(text, value, ".");
        benchmark::DoNotOptimize(read);
        std::string written = FloatToStr(value, ".");
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(ReadAndWriteTypicalNumber);

void ReadMegabyteOfDigits(benchmark::State &state) {
    const std::string text = "3." + std::string(1 << 20, '3');
    for (auto _ : state) {
        Extended value = 0;
        const bool read = TryStrToFloat(text, value, ".");
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadMegabyteOfDigits)->Unit(benchmark::kMillisecond);

} // namespace
