// The step table without a toolkit: a recorded run (the x87's, the main window's own) in every
// column, or in its place another format's run of the same X in the columns every format's run has
// (Шаг to Верных цифр: no rectangles were drawn for it). Each column is defined once, with its
// header and every cell's text; the step window's model shows them and the command line writes
// them, so the table is the same wherever it is read.
#pragma once

#include "iteration/FormatRun.h"
#include "picture/RunRecord.h"

#include <optional>
#include <string>
#include <string_view>

class TStepRows {
public:
    enum Column {
        StepColumn,
        PColumn,
        QColumn,
        DifferenceColumn,
        ErrorColumn,
        DigitsColumn,
        WidthColumn,
        HeightColumn,
        ColumnCount
    };
    // The columns every format's run has: Шаг to Верных цифр.
    static constexpr int kFormatColumns = DigitsColumn + 1;

    // Shows `record`, which outlives the rows.
    explicit TStepRows(const TRunRecord *record);

    // The record now holds another run.
    void RunChanged();
    // Shows `run` (which outlives the rows, or until the next call) in place of the record's, or
    // the record's again for nullptr.
    void ShowFormatRun(const TFormatRun *run);
    const TFormatRun *FormatRun() const { return run_; }
    const TRunRecord &Record() const { return *record_; }

    int RowCount() const;
    int ColumnsShown() const;

    // A column's header, and what it holds (the header's tooltip) for the run shown.
    static const char *Header(int column);
    const char *Tooltip(int column) const;
    // The text that sizes a column while there are no rows.
    static const char *Sample(int column);

    // A cell's text, numbers with `separator`; valid rows and columns only.
    std::string Text(int row, int column, std::string_view separator) const;
    // The exact value behind a cell of the record's run, for the columns of such values (P, Q,
    // P − Q, P − √X); none for the others.
    std::optional<Extended> Value(int row, int column) const;

    // The header line and then every row, cells separated by tabs, each line ended by a newline:
    // the table as the step window saves it.
    std::string WholeTable(std::string_view separator) const;

private:
    struct TColumn;
    static const TColumn kColumns[ColumnCount];

    // P − Q and P − √X of a row of the record, each rounded once in Extended.
    Extended Difference(int row) const;
    Extended Error(int row) const;

    const TRunRecord *record_;
    const TFormatRun *run_ = nullptr;
    std::optional<Extended> root_; // the library's √X; none for a negative X
};
