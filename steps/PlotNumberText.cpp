/*
 * Turns a number's general-form text into the plot's: the mantissa gets the given separator, the
 * exponent a capital E. The Extended overload formats into a local buffer and passes the text on.
 */
#include "PlotNumberText.h"

#include "numbers/NumberText.h"

#include <charconv>
#include <cstdint>

std::string PlotNumberText(std::string_view general, std::string_view separator) {
    const std::size_t e = general.find('e');
    std::string text = WithSeparator(general.substr(0, e), separator);
    if (e == std::string_view::npos)
        return text;
    std::string_view exponent = general.substr(e + 1);
    // from_chars takes a minus but no plus, so "+15" must lose its sign; the int then drops
    // padding, "e-05" giving "E-5".
    if (exponent.starts_with('+'))
        exponent.remove_prefix(1);
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    return text + "E" + IntToStr(std::int64_t{power});
}

std::string PlotNumberText(Extended value, std::string_view separator) {
    char buffer[64];
    const auto [end, error] =
        ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3);
    if (error != std::errc())
        return "?";
    return PlotNumberText(std::string_view(buffer, static_cast<std::size_t>(end - buffer)),
                          separator);
}
