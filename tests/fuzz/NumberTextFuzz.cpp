// The libFuzzer entry point of the number-text check: any disagreement aborts, and libFuzzer keeps
// the input that caused it.
#include "tests/fuzz/NumberTextCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string problem =
        CheckNumberText(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "number-text disagreement: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
