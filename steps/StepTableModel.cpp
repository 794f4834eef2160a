#include "StepTableModel.h"

#include "picture/PictureDescription.h"
#include "platform/ExtendedMath.h"
#include "platform/RegionalSettings.h"
#include "steps/StepTexts.h"

#include <QStringList>

// Each column once: its header, what it holds (the header's tooltip), what its cells show and
// its usual text, which sizes it while there are no rows.
struct TStepTableModel::TColumn {
    const char *header;
    const char *tooltip;
    const char *sample;
    QString (*text)(const TStepTableModel &model, int row);
};

namespace {

QString Number(Extended value) {
    return QString::fromStdString(ShortestText(value, DecimalSeparator().toStdString()));
}

} // namespace

const TStepTableModel::TColumn TStepTableModel::kColumns[ColumnCount] = {
    {"Шаг", "Номер замены; строка 0 — исходный прямоугольник 1 × X", "0",
     [](const TStepTableModel &, int row) {
         return QString::number(row);
     }},
    {"P", "Первая сторона: 1 в строке 0, дальше (P + Q)/2 прежней строки; точное значение", "0",
     [](const TStepTableModel &model, int row) {
         return Number(model.record_->Row(row).P);
     }},
    {"Q", "Вторая сторона, X / P: прямоугольник той же площади; точное значение", "0",
     [](const TStepTableModel &model, int row) {
         return Number(model.record_->Row(row).Q);
     }},
    {"P − Q", "Разность сторон, округлённая один раз", "0",
     [](const TStepTableModel &model, int row) {
         return Number(model.Difference(row));
     }},
    {"P − √X", "Отличие P от библиотечного корня √X, округлённое один раз", "0",
     [](const TStepTableModel &model, int row) {
         return model.root_ ? Number(model.Error(row)) : QString();
     }},
    {"Верных цифр",
     "Верные значащие цифры P: ⌊−lg(|P − √X| / √X)⌋, не меньше 0; «все» — P равно √X", "все",
     [](const TStepTableModel &model, int row) {
         return QString::fromStdString(CorrectDigitsText(model.record_->Row(row).P, model.root_));
     }},
    {"Ширина, пикс.", "Ширина нарисованного прямоугольника в пикселях, по Q", "000",
     [](const TStepTableModel &model, int row) {
         return model.record_->Drawn(row) ? QString::number(model.record_->Row(row).X2) : QString();
     }},
    {"Высота, пикс.", "Высота нарисованного прямоугольника в пикселях, по P", "000",
     [](const TStepTableModel &model, int row) {
         return model.record_->Drawn(row) ? QString::number(model.record_->Row(row).Y2) : QString();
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
    FindWidestTexts();
    endResetModel();
}

// Every cell's text once per run: a few milliseconds for the longest run, and the column is then
// wide enough for each of its cells. Texts of one length differ in width by less than the
// column's padding, so the longest stands for them all.
void TStepTableModel::FindWidestTexts() {
    for (int column = 0; column < ColumnCount; ++column) {
        QString widest = QString::fromUtf8(kColumns[column].sample);
        for (int row = 0; row < record_->RowCount(); ++row) {
            QString text = kColumns[column].text(*this, row);
            if (text.size() > widest.size())
                widest = std::move(text);
        }
        widest_[static_cast<std::size_t>(column)] = widest;
    }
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

Extended TStepTableModel::Error(int row) const {
    return record_->Row(row).P - root_.value_or(0);
}

QString TStepTableModel::Text(int row, int column) const {
    if (column < 0 || column >= ColumnCount)
        return {};
    return kColumns[column].text(*this, row);
}

QString TStepTableModel::WidestText(int column) const {
    if (column < 0 || column >= ColumnCount)
        return {};
    return widest_[static_cast<std::size_t>(column)];
}

QString TStepTableModel::RunName() const {
    return record_->Recorded() ? QStringLiteral("X = ") + FloatToStr(record_->X()) : QString();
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
    if (orientation == Qt::Horizontal && section >= 0 && section < ColumnCount) {
        if (role == Qt::DisplayRole)
            return QString::fromUtf8(kColumns[section].header);
        if (role == Qt::ToolTipRole)
            return QString::fromUtf8(kColumns[section].tooltip);
    }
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

QString TStepTableModel::WholeTable() const {
    QList<int> rows;
    rows.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        rows.append(row);
    return TabSeparated(rows);
}
