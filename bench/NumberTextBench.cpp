// Number texts: the read and write of one typical X, the read of short texts alone, and the read
// of a very long digit text.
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

// The reading alone: X as typed, and 21 digits (the most an Extended needs) near the bottom of
// the normal range.
void ReadText(benchmark::State &state, const std::string &text) {
    for (auto _ : state) {
        Extended value = 0;
        const bool read = TryStrToFloat(text, value, ".");
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK_CAPTURE(ReadText, TypicalX, std::string("12345.678"));
BENCHMARK_CAPTURE(ReadText, TwentyOneDigitsNearTheBottom,
                  std::string("-3.36210314311209350626e-4932"));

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
