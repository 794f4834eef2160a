/*
 * Serves the step table's cells from one table of columns, kColumns, whose function pointers write
 * a cell either from the record or from another format's run. The pointer run_ decides which:
 * while it is set, row count, column count, tooltips and texts follow that run, and no exact
 * values are given. RunChanged clears it and works out the root again, so it has to be called
 * after the record changes and before cells are read. WholeTable goes through the same Text as
 * single cells do.
 */
#include "StepRows.h"

#include "iteration/FormatTexts.h"
#include "numbers/ExtendedMath.h"
#include "numbers/NumberText.h"
#include "steps/StepTexts.h"

// Each column once: its header, what it holds (the header's tooltip), its usual text, what a cell
// of the record's run shows and, for a column of exact values, the value it writes; and what a
// cell of another format's run shows, for the columns such a run has, with that column's own
// tooltip where it differs.
struct TStepRows::TColumn {
    const char *header;
    const char *tooltip;
    const char *sample;
    std::string (*text)(const TStepRows &rows, int row, std::string_view separator);
    // Null marks a column without exact values, for which Value returns nothing.
    Extended (*value)(const TStepRows &rows, int row) = nullptr;
    // Text calls this without a check, so every column below kFormatColumns must set it; the two
    // pixel columns leave it null.
    std::string (*formatText)(const TFormatRun &run, int row, std::string_view separator) = nullptr;
    const char *formatTooltip = nullptr;
};

namespace {

std::string Number(Extended value, std::string_view separator) {
    return ShortestText(value, separator);
}

// A row whose rectangle was not drawn gives an empty text rather than a zero size.
std::string Pixels(const TRunRecord &record, int row, int pixels) {
    return record.Drawn(row) ? IntToStr(pixels) : std::string();
}

} // namespace

// The entries are found by index, so their order must be that of the enum Column; a new column
// goes into both at the same place. The lambdas may read private members such as record_ because
// they stand in the initializer of a static member of the class.
const TStepRows::TColumn TStepRows::kColumns[ColumnCount] = {
    {"Шаг", "Номер замены; строка 0 — исходный прямоугольник 1 × X", "0",
     [](const TStepRows &, int row, std::string_view) { return IntToStr(row); }, nullptr,
     [](const TFormatRun &, int row, std::string_view) {
         return IntToStr(row);
     }},
    {"P", "Первая сторона: 1 в строке 0, дальше (P + Q)/2 прежней строки; точное значение", "0",
     [](const TStepRows &rows, int row, std::string_view separator) {
         return Number(rows.record_->Row(row).P, separator);
     },
     [](const TStepRows &rows, int row) { return rows.record_->Row(row).P; },
     [](const TFormatRun &run, int row, std::string_view separator) {
         return WithSeparator(run.PText(row), separator);
     }},
    {"Q", "Вторая сторона, X / P: прямоугольник той же площади; точное значение", "0",
     [](const TStepRows &rows, int row, std::string_view separator) {
         return Number(rows.record_->Row(row).Q, separator);
     },
     [](const TStepRows &rows, int row) { return rows.record_->Row(row).Q; },
     [](const TFormatRun &run, int row, std::string_view separator) {
         return WithSeparator(run.QText(row), separator);
     }},
    {"P − Q", "Разность сторон, округлённая один раз", "0",
     [](const TStepRows &rows, int row, std::string_view separator) {
         return Number(rows.Difference(row), separator);
     },
     [](const TStepRows &rows, int row) { return rows.Difference(row); },
     [](const TFormatRun &run, int row, std::string_view separator) {
         return WithSeparator(run.DifferenceText(row), separator);
     }},
    {"P − √X", "Отличие P от библиотечного корня √X, округлённое один раз", "0",
     [](const TStepRows &rows, int row, std::string_view separator) {
         // Without a root the cell stays empty; Error alone would subtract zero and give P itself.
         return rows.root_ ? Number(rows.Error(row), separator) : std::string();
     },
     [](const TStepRows &rows, int row) { return rows.Error(row); },
     [](const TFormatRun &run, int row, std::string_view separator) {
         return WithSeparator(run.ErrorText(row), separator);
     },
     "Отличие P от правильно округлённого в этом формате корня √X, округлённое один раз"},
    {"Верных цифр",
     "Верные значащие цифры P: ⌊−lg(|P − √X| / √X)⌋, не меньше 0; «все» — P равно √X", "все",
     [](const TStepRows &rows, int row, std::string_view) {
         return CorrectDigitsText(rows.record_->Row(row).P, rows.root_);
     },
     nullptr,
     [](const TFormatRun &run, int row, std::string_view) {
         return DigitsText(run.Digits(row));
     }},
    {"Ширина, пикс.", "Ширина нарисованного прямоугольника в пикселях, по Q", "000",
     [](const TStepRows &rows, int row, std::string_view) {
         return Pixels(*rows.record_, row, rows.record_->Row(row).X2);
     }},
    {"Высота, пикс.", "Высота нарисованного прямоугольника в пикселях, по P", "000",
     [](const TStepRows &rows, int row, std::string_view) {
         return Pixels(*rows.record_, row, rows.record_->Row(row).Y2);
     }},
};

// The record is read at once through RunChanged, so it must already be usable here, not only when
// the first cell is asked for.
TStepRows::TStepRows(const TRunRecord *record) : record_(record) {
    RunChanged();
}

// The root is the one the main window shows beside the iterated root, so that row n's error is
// its difference.
void TStepRows::RunChanged() {
    // A format's run belongs to the previous X, so a new record run puts the table back on the
    // record.
    run_ = nullptr;
    root_.reset();
    // X = 0 still gets a root; a negative X or an empty record leaves none, and the reset above
    // keeps an old root from surviving.
    if (record_->Recorded() && !(record_->X() < 0))
        root_ = Sqrt(record_->X());
}

// Going back to the record recomputes the root as well. Setting a format's run leaves root_ alone,
// since that run's cells take their error and digits from the run itself.
void TStepRows::ShowFormatRun(const TFormatRun *run) {
    if (run == nullptr)
        RunChanged();
    else
        run_ = run;
}

int TStepRows::RowCount() const {
    return run_ != nullptr ? run_->RowCount() : record_->RowCount();
}

int TStepRows::ColumnsShown() const {
    // Six columns for a format's run (DigitsColumn is 5, plus 1), eight for the record's.
    return run_ != nullptr ? kFormatColumns : ColumnCount;
}

const char *TStepRows::Header(int column) {
    return kColumns[column].header;
}

const char *TStepRows::Tooltip(int column) const {
    const TColumn &kind = kColumns[column];
    // Only P − √X has a tooltip of its own for a format's run, as its root is rounded in that
    // format; the other columns fall back to the common one.
    return run_ != nullptr && kind.formatTooltip != nullptr ? kind.formatTooltip : kind.tooltip;
}

const char *TStepRows::Sample(int column) {
    return kColumns[column].sample;
}

std::string TStepRows::Text(int row, int column, std::string_view separator) const {
    const TColumn &kind = kColumns[column];
    if (run_ != nullptr)
        return kind.formatText(*run_, row, separator);
    return kind.text(*this, row, separator);
}

std::optional<Extended> TStepRows::Value(int row, int column) const {
    const TColumn &kind = kColumns[column];
    // A format's run yields texts only, so even P has no value here while one is shown.
    if (run_ != nullptr || kind.value == nullptr)
        return std::nullopt;
    return kind.value(*this, row);
}

// Signed, and taken from the record whichever run is shown: with X = 2, row 0 has P = 1 and Q = 2,
// which gives −1.
Extended TStepRows::Difference(int row) const {
    return record_->Row(row).P - record_->Row(row).Q;
}

Extended TStepRows::Error(int row) const {
    return record_->Row(row).P - root_.value_or(0);
}

std::string TStepRows::WholeTable(std::string_view separator) const {
    std::string table;
    // Header and rows share this one writer, so they have the same number of fields. An empty cell
    // still gets its tab, which keeps later columns in place.
    const auto line = [&](auto cell) {
        for (int column = 0; column < ColumnsShown(); ++column) {
            if (column > 0)
                table += '\t';
            table += cell(column);
        }
        table += '\n';
    };
    line([](int column) { return std::string(Header(column)); });
    // With no rows the result is the header line alone.
    for (int row = 0; row < RowCount(); ++row)
        line([&](int column) { return Text(row, column, separator); });
    return table;
}
