#include "StepTexts.h"

#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

std::string ShortestText(Extended value, std::string_view separator) {
    char digits[64];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    if (written.ec != std::errc())
        return {};
    return WithSeparator(std::string_view(digits, written.ptr), separator);
}

// The ratio itself could leave the range for a root near either end of it; the difference of
// the logarithms cannot.
std::string CorrectDigitsText(Extended error, std::optional<Extended> root,
                              std::string_view separator) {
    if (!root || !(*root > 0))
        return {};
    if (error == 0)
        return "все";
    Extended digits = std::log10(*root) - std::log10(std::fabs(error));
    char text[64];
    std::to_chars_result written =
        std::to_chars(std::begin(text), std::end(text), digits, std::chars_format::fixed, 1);
    if (written.ec != std::errc())
        return {};
    // A value that rounds to zero from below is written without its minus sign.
    if (std::string_view(text, written.ptr) == "-0.0") {
        digits = 0;
        written =
            std::to_chars(std::begin(text), std::end(text), digits, std::chars_format::fixed, 1);
    }
    return WithSeparator(std::string_view(text, written.ptr), separator);
}
