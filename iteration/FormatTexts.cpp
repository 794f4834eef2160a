/*
 * Turns runs into words and tab-separated cells. ComparisonTable passes the header and one
 * ComparisonRow per run through Line; a row takes its ending from EndingText and its digit count
 * from DigitsText, so the header and both shapes of row must keep the same seven columns in the
 * same order.
 */
#include "FormatTexts.h"

#include "numbers/NumberText.h"

namespace {

std::string Line(const std::vector<std::string> &cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The tab goes before each cell but the first, so an empty cell still holds its column:
        // "a", "", "b" come out with two tabs between a and b.
        if (i > 0)
            line += '\t';
        line += cells[i];
    }
    return line + '\n';
}

} // namespace

std::string EndingText(const TFormatRun &run, std::string_view separator) {
    switch (run.Ending()) {
    case TEnding::BelowTolerance:
        // A negative X is below the tolerance too, so this one ending needs two wordings.
        return run.NoRealRoot() ? "X меньше нуля: действительного корня нет" : "X меньше допуска";
    case TEnding::Tolerance:
        return "допуск";
    case TEnding::AtRest:
        return "стороны замерли";
    case TEnding::StepBound:
        return "предел шагов: " + IntToStr(run.StepBound());
    case TEnding::DoesNotFit:
        break;
    }
    return "не помещается: |X| больше " + WithSeparator(run.LargestText(), separator);
}

std::string DigitsText(const std::optional<TCorrectDigits> &digits) {
    if (!digits)
        return {};
    // `all` is tested first because the count beside it is 0 for an exact root.
    return digits->all ? "все" : IntToStr(digits->count);
}

std::vector<std::string> ComparisonHeader() {
    return {"Формат", "Бит", "Шагов", "Окончание", "Корень", "Верных цифр", "Ошибка, ulp"};
}

std::vector<std::string> ComparisonRow(const TFormatRun &run, const TTypedNumber &X,
                                       std::string_view separator) {
    std::vector<std::string> cells = {FormatName(run.Format()), IntToStr(run.Precision())};
    // Returns before the steps and the root are asked for; the empty cells keep the ending in the
    // fourth column.
    if (!run.Fits())
        return {cells[0], cells[1], {}, EndingText(run, separator), {}, {}, {}};
    cells.push_back(IntToStr(run.Steps()));
    cells.push_back(EndingText(run, separator));
    cells.push_back(run.NoRealRoot() ? std::string() : WithSeparator(run.RootText(), separator));
    cells.push_back(DigitsText(run.RootDigits(X)));
    cells.push_back(run.RootUnits().value_or(std::string()));
    return cells;
}

std::string ComparisonTable(const std::vector<std::unique_ptr<TFormatRun>> &runs,
                            const TTypedNumber &X, std::string_view separator) {
    std::string table = Line(ComparisonHeader());
    for (const std::unique_ptr<TFormatRun> &run : runs)
        table += Line(ComparisonRow(*run, X, separator));
    return table;
}
