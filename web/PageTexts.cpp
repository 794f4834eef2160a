/*
 * Assembles Russian sentences from values computed elsewhere. Counts pass through Plural, directly
 * or by way of Steps, so that the noun agrees with its number. TDrawnSizes gathers sizes through
 * Note, called in drawing order, and PictureDescriptionText then turns the totals into words.
 */
#include "PageTexts.h"

#include "iteration/FormatTexts.h"
#include "numbers/NumberText.h"
#include "numbers/PluralForm.h"
#include "steps/PlotNumberText.h"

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

} // namespace

std::string RootFoundText(std::int32_t count, const std::string &rootText) {
    return Steps(count) + ", корень " + rootText;
}

std::string UnreadableXText() {
    return "X не прочитано: это не число";
}

void TDrawnSizes::Note(int x2, int y2, bool marks) {
    // A rectangle that leaves no mark changes neither the count nor the sizes, so it cannot become
    // the first or the last.
    if (!marks)
        return;
    if (count == 0) {
        firstWidth = x2;
        firstHeight = y2;
    }
    // Overwritten by each marking call; after a single one the first and last sizes are equal.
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
    // One rectangle has no range to give, so its size stands alone.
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
    // Row 0 holds the values before the first step, so six magnitudes mean five steps.
    const long long steps = static_cast<long long>(magnitudes.size()) - 1;
    if (steps == 0)
        return "|P − Q| = " + PlotNumberText(magnitudes[0], separator) + ", шагов нет";
    // Indices of the extremes, found by value because the last row need not be the smallest: 1,
    // 0.25, 0.5 gives от 1 до 0,25 за 2 шага. Strict comparisons keep the earliest of equal
    // values.
    std::size_t largest = 0;
    std::size_t smallest = 0;
    for (std::size_t i = 1; i < magnitudes.size(); ++i) {
        if (magnitudes[i] > magnitudes[largest])
            largest = i;
        if (magnitudes[i] < magnitudes[smallest])
            smallest = i;
    }
    const std::string range = "|P − Q| от " + PlotNumberText(magnitudes[largest], separator) +
                              " до " + PlotNumberText(magnitudes[smallest], separator) + " за " +
                              Steps(steps);
    if (row < 0)
        return range;
    // The subscript is unchecked, so row must be below magnitudes.size(); with fewer than two
    // magnitudes the returns above ignore row.
    return "Шаг " + IntToStr(std::int64_t{row}) +
           ": |P − Q| = " + PlotNumberText(magnitudes[static_cast<std::size_t>(row)], separator) +
           "; " + range;
}
