// The table of a recorded run: one row for every pair of sides, read straight from the record
// (no item per cell), each value written as the shortest text that reads back to it.
#pragma once

#include "picture/RunRecord.h"

#include <QAbstractTableModel>
#include <QList>

#include <optional>

class TStepTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        StepColumn,
        PColumn,
        QColumn,
        DifferenceColumn,
        MeanErrorColumn,
        DigitsColumn,
        RectangleColumn,
        ColumnCount
    };

    // Shows `record`, which outlives the model.
    explicit TStepTableModel(const TRunRecord *record, QObject *parent = nullptr);

    // The record now holds another run.
    void RunChanged();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A cell's text as the table shows it, with the current decimal separator.
    QString Text(int row, int column) const;

    // A text as wide as the widest the column usually shows, to size it without reading every
    // row.
    static QString WidestText(int column);

    // The header line and then the given rows, cells separated by tabs, each line ended by a
    // newline: what a spreadsheet takes when pasted.
    QString TabSeparated(const QList<int> &rows) const;

    // P - Q and (P + Q)/2 - √X of a row, each rounded once in Extended.
    Extended Difference(int row) const;
    Extended MeanError(int row) const;

private:
    struct TColumn;
    static const TColumn kColumns[ColumnCount];

    const TRunRecord *record_;
    std::optional<Extended> root_; // the library's √X; none for a negative X
};
