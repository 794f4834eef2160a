#include "StepTexts.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// The digits are written with a full stop, which is swapped for the user's separator here, at
// the edge; ToChars is also free of the process's C locale, which the toolkit sets.
std::string WithSeparator(const char *first, const char *last, std::string_view separator) {
    std::string text;
    for (const char *c = first; c != last; ++c) {
        if (*c == '.')
            text += separator;
        else
            text += *c;
    }
    return text;
}

} // namespace

std::string ShortestText(Extended value, std::string_view separator) {
    char digits[64];
    const std::to_chars_result written = ToChars(std::begin(digits), std::end(digits), value);
    if (written.ec != std::errc())
        return {};
    return WithSeparator(digits, written.ptr, separator);
}

// The ratio itself could leave the range for a root near either end of it; the difference of
// the logarithms cannot.
std::string CorrectDigitsText(Extended error, std::optional<Extended> root,
                              std::string_view separator) {
    if (!root || !(*root > 0))
        return {};
    if (error == 0)
        return "все";
    Extended digits = Log10(*root) - Log10(Abs(error));
    char text[64];
    std::to_chars_result written =
        ToChars(std::begin(text), std::end(text), digits, std::chars_format::fixed, 1);
    if (written.ec != std::errc())
        return {};
    // A value that rounds to zero from below is written without its minus sign.
    if (std::string_view(text, written.ptr) == "-0.0") {
        digits = 0;
        written = ToChars(std::begin(text), std::end(text), digits, std::chars_format::fixed, 1);
    }
    return WithSeparator(text, written.ptr, separator);
}

std::string RectangleText(int width, int height) {
    return std::to_string(width) + " × " + std::to_string(height);
}
