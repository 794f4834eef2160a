#include "StepTableModel.h"

#include "picture/PictureDescription.h"
#include "platform/ExtendedMath.h"
#include "platform/RegionalSettings.h"
#include "steps/StepTexts.h"

#include <QStringList>

// Each column once: its header, its widest usual text (the sides are never negative) and what
// its cells show.
struct TStepTableModel::TColumn {
    const char *header;
    const char *widest;
    QString (*text)(const TStepTableModel &model, int row);
};

namespace {

QString Number(Extended value) {
    return QString::fromStdString(ShortestText(value, DecimalSeparator().toStdString()));
}

} // namespace

const TStepTableModel::TColumn TStepTableModel::kColumns[ColumnCount] = {
    {"Шаг", "00000",
     [](const TStepTableModel &, int row) {
         return QString::number(row);
     }},
    {"P", "0.0000000000000000000e+0000",
     [](const TStepTableModel &model, int row) {
         return Number(model.record_->Row(row).P);
     }},
    {"Q", "0.0000000000000000000e+0000",
     [](const TStepTableModel &model, int row) {
         return Number(model.record_->Row(row).Q);
     }},
    {"P − Q", "-0.0000000000000000000e+0000",
     [](const TStepTableModel &model, int row) {
         return Number(model.Difference(row));
     }},
    {"(P + Q)/2 − √X", "-0.0000000000000000000e-0000",
     [](const TStepTableModel &model, int row) {
         return model.root_ ? Number(model.MeanError(row)) : QString();
     }},
    {"Верных цифр", "-0000.0",
     [](const TStepTableModel &model, int row) {
         return QString::fromStdString(CorrectDigitsText(model.MeanError(row), model.root_,
                                                         DecimalSeparator().toStdString()));
     }},
    {"Прямоугольник", "000 × 000",
     [](const TStepTableModel &model, int row) {
         const TStepRow &sides = model.record_->Row(row);
         return model.record_->Drawn(row) ? SizeText(sides.X2, sides.Y2) : QString();
     }},
};

TStepTableModel::TStepTableModel(const TRunRecord *record, QObject *parent)
    : QAbstractTableModel(parent), record_(record) {
    RunChanged();
}

// The root is the one the main window shows beside the iterated root, so that row n's error is
// its difference.
void TStepTableModel::RunChanged() {
    beginResetModel();
    root_.reset();
    if (record_->Recorded() && !(record_->X() < 0))
        root_ = Sqrt(record_->X());
    endResetModel();
}

int TStepTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : record_->RowCount();
}

int TStepTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

Extended TStepTableModel::Difference(int row) const {
    return record_->Row(row).P - record_->Row(row).Q;
}

Extended TStepTableModel::MeanError(int row) const {
    const TStepRow &sides = record_->Row(row);
    const Extended mean = (sides.P + sides.Q) / 2;
    return mean - root_.value_or(0);
}

QString TStepTableModel::Text(int row, int column) const {
    if (column < 0 || column >= ColumnCount)
        return {};
    return kColumns[column].text(*this, row);
}

QString TStepTableModel::WidestText(int column) {
    return QString::fromUtf8(kColumns[column].widest);
}

QVariant TStepTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TStepTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < ColumnCount)
        return QString::fromUtf8(kColumns[section].header);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString TStepTableModel::TabSeparated(const QList<int> &rows) const {
    QStringList cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells.append(QString::fromUtf8(kColumns[column].header));
    QString text = cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const int row : rows) {
        cells.clear();
        for (int column = 0; column < ColumnCount; ++column)
            cells.append(Text(row, column));
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}
