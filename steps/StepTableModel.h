// The step window's table model over the step table's rows (TStepRows): a recorded run, one row
// for every pair of sides, read straight from the record (no item per cell), or in its place
// another format's run of the same X; the cells with the user's decimal separator.
#pragma once

#include "steps/StepRows.h"

#include <QAbstractTableModel>
#include <QList>

#include <array>

class TStepTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Shows `record`, which outlives the model.
    explicit TStepTableModel(const TRunRecord *record, QObject *parent = nullptr);

    // The record now holds another run.
    void RunChanged();
    // Shows `run` (which outlives the model, or until the next call) in place of the record's,
    // or the record's again for nullptr.
    void ShowFormatRun(const TFormatRun *run);
    const TFormatRun *FormatRun() const { return rows_.FormatRun(); }
    const TStepRows &Rows() const { return rows_; }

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

private:
    void FindWidestTexts() const;
    void FindWidestFormatTexts() const;

    TStepRows rows_;
    // Writing every value of a long run takes milliseconds, so it waits until a column is sized.
    mutable std::array<QString, TStepRows::ColumnCount> widest_;
    mutable bool widestFound_ = false;
};
