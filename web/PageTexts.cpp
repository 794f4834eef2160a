#include "PageTexts.h"

#include "iteration/FormatTexts.h"
#include "numbers/NumberText.h"
#include "numbers/PluralForm.h"

#include <charconv>

namespace {

std::string Plural(long long count, std::string_view one, std::string_view few,
                   std::string_view many) {
    return std::string(RussianPluralOf(count, one, few, many));
}

std::string Steps(long long count) {
    return IntToStr(std::int64_t{count}) + " " + Plural(count, "шаг", "шага", "шагов");
}

std::string SizeText(int width, int height) {
    return IntToStr(std::int64_t{width}) + " × " + IntToStr(std::int64_t{height});
}

// Three significant digits with the separator, the exponent after a capital E: "1,19E4932",
// "0,5", "3,2E-12".
std::string ShortNumber(Extended value, std::string_view separator) {
    char buffer[64];
    const auto [end, error] =
        ToChars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3);
    if (error != std::errc())
        return "?";
    const std::string_view general(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = general.find('e');
    std::string text = WithSeparator(general.substr(0, e), separator);
    if (e == std::string_view::npos)
        return text;
    std::string_view exponent = general.substr(e + 1);
    if (exponent.starts_with('+'))
        exponent.remove_prefix(1);
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    return text + "E" + IntToStr(std::int64_t{power});
}

} // namespace

std::string RootFoundText(std::int32_t count, const std::string &rootText) {
    return Steps(count) + ", корень " + rootText;
}

std::string UnreadableXText() {
    return "X не прочитано: это не число";
}

void TDrawnSizes::Note(int x2, int y2, bool marks) {
    if (!marks)
        return;
    if (count == 0) {
        firstWidth = x2;
        firstHeight = y2;
    }
    lastWidth = x2;
    lastHeight = y2;
    ++count;
}

std::string PictureDescriptionText(const TDrawnSizes &drawn) {
    if (drawn.count <= 0)
        return "серый квадрат без прямоугольников";
    const std::string counted =
        IntToStr(std::int64_t{drawn.count}) + " " +
        Plural(drawn.count, "прямоугольник", "прямоугольника", "прямоугольников");
    const std::string first = SizeText(drawn.firstWidth, drawn.firstHeight);
    if (drawn.count == 1)
        return counted + ", " + first;
    return counted + ", от " + first + " до " + SizeText(drawn.lastWidth, drawn.lastHeight);
}

std::string FormatSummary(const std::string &name, const TFormatRun &run,
                          std::string_view separator) {
    const std::string ending = EndingText(run, separator);
    if (!run.Fits() || run.NoRealRoot())
        return name + ": " + ending;
    return name + ": " + Steps(run.Steps()) + ", " + ending + ", корень " +
           WithSeparator(run.RootText(), separator);
}

// The largest and the smallest |P − Q| by value.
std::string PlotRowDescription(int row, const std::vector<Extended> &magnitudes,
                               std::string_view separator) {
    if (magnitudes.empty())
        return "|P − Q|: нет данных";
    const long long steps = static_cast<long long>(magnitudes.size()) - 1;
    if (steps == 0)
        return "|P − Q| = " + ShortNumber(magnitudes[0], separator) + ", шагов нет";
    std::size_t largest = 0;
    std::size_t smallest = 0;
    for (std::size_t i = 1; i < magnitudes.size(); ++i) {
        if (magnitudes[i] > magnitudes[largest])
            largest = i;
        if (magnitudes[i] < magnitudes[smallest])
            smallest = i;
    }
    const std::string range = "|P − Q| от " + ShortNumber(magnitudes[largest], separator) + " до " +
                              ShortNumber(magnitudes[smallest], separator) + " за " + Steps(steps);
    if (row < 0)
        return range;
    return "Шаг " + IntToStr(std::int64_t{row}) +
           ": |P − Q| = " + ShortNumber(magnitudes[static_cast<std::size_t>(row)], separator) +
           "; " + range;
}
