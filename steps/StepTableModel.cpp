#include "StepTableModel.h"

#include "platform/ExtendedMath.h"
#include "platform/RegionalSettings.h"
#include "steps/StepTexts.h"

#include <QStringList>

namespace {

const char *const kHeaders[TStepTableModel::ColumnCount] = {
    "Шаг", "P", "Q", "P − Q", "(P + Q)/2 − √X", "Верных цифр", "Прямоугольник"};

} // namespace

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
    const std::string separator = DecimalSeparator().toStdString();
    const TStepRow &sides = record_->Row(row);
    switch (column) {
    case StepColumn:
        return QString::number(row);
    case PColumn:
        return QString::fromStdString(ShortestText(sides.P, separator));
    case QColumn:
        return QString::fromStdString(ShortestText(sides.Q, separator));
    case DifferenceColumn:
        return QString::fromStdString(ShortestText(Difference(row), separator));
    case MeanErrorColumn:
        return root_ ? QString::fromStdString(ShortestText(MeanError(row), separator)) : QString();
    case DigitsColumn:
        return QString::fromStdString(CorrectDigitsText(MeanError(row), root_, separator));
    case RectangleColumn:
        return record_->Drawn(row) ? QString::fromStdString(RectangleText(sides.X2, sides.Y2))
                                   : QString();
    default:
        return {};
    }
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
        return QString::fromUtf8(kHeaders[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString TStepTableModel::TabSeparated(const QList<int> &rows) const {
    QStringList cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells.append(QString::fromUtf8(kHeaders[column]));
    QString text = cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const int row : rows) {
        cells.clear();
        for (int column = 0; column < ColumnCount; ++column)
            cells.append(Text(row, column));
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}
