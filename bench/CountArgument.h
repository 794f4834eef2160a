// The surveys' whole-number arguments (a count, a seed): decimal digits only.
#pragma once

#include <cstdint>
#include <cstdlib>

inline bool ReadCount(const char *text, std::uint64_t &value) {
    char *end = nullptr;
    value = std::strtoull(text, &end, 10);
    return *text >= '0' && *text <= '9' && *end == '\0';
}
