// The table of a recorded run: one row for every pair of sides, read straight from the record
// (no item per cell), each value written as the shortest text that reads back to it; or, in its
// place, another format's run of the same X in the columns every format's run has (Шаг to Верных
// цифр: no rectangles were drawn for it).
#pragma once

#include "iteration/FormatRun.h"
#include "picture/RunRecord.h"

#include <QAbstractTableModel>
#include <QList>

#include <array>
#include <optional>

class TStepTableModel : public QAbstractTableModel {
    Q_OBJECT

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

    // Shows `record`, which outlives the model.
    explicit TStepTableModel(const TRunRecord *record, QObject *parent = nullptr);

    // The record now holds another run.
    void RunChanged();
    // Shows `run` (which outlives the model, or until the next call) in place of the record's,
    // or the record's again for nullptr.
    void ShowFormatRun(const TFormatRun *run);
    const TFormatRun *FormatRun() const { return run_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The header's text and, as its tooltip, what the column holds.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A cell's text as the table shows it, with the current decimal separator.
    QString Text(int row, int column) const;

    // The longest text the column shows for this run (found when first asked for after the run
    // changed), to size the column so that no cell is cut; the column's usual text when there are
    // no rows.
    QString WidestText(int column) const;

    // The header line and then the given rows, cells separated by tabs, each line ended by a
    // newline: what a spreadsheet takes when pasted.
    QString TabSeparated(const QList<int> &rows) const;
    // The same for every row.
    QString WholeTable() const;

    // "X = 2,5", or empty before the first run: what the window's title and file names say.
    QString RunName() const;

    // P - Q and P - √X of a row, each rounded once in Extended.
    Extended Difference(int row) const;
    Extended Error(int row) const;

private:
    struct TColumn;
    static const TColumn kColumns[ColumnCount];

    void FindWidestTexts() const;
    void FindWidestFormatTexts() const;

    const TRunRecord *record_;
    const TFormatRun *run_ = nullptr;
    std::optional<Extended> root_; // the library's √X; none for a negative X
    // Writing every value of a long run takes milliseconds, so it waits until a column is sized.
    mutable std::array<QString, ColumnCount> widest_;
    mutable bool widestFound_ = false;
};
