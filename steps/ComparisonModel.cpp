#include "ComparisonModel.h"

#include "iteration/FormatTexts.h"
#include "platform/RegionalSettings.h"

namespace {

const char *const kTooltips[] = {
    "Формат чисел, в котором шла итерация",
    "Значащих битов формата, старший считая",
    "Сколько замен сделано",
    "Чем кончилась итерация: допуск, стороны замерли, X не помещается в формат, …",
    "Корень: среднее последней пары сторон, кратчайшая запись, читаемая обратно в этот формат",
    "Верные значащие цифры корня против точного √X набранного X; «все» — корень равен √X",
    "Сколько значений формата между найденным корнем и правильно округлённым корнем его X; "
    "меньше нуля — ниже него",
};

} // namespace

TComparisonModel::TComparisonModel(QObject *parent) : QAbstractTableModel(parent) {}

void TComparisonModel::ShowRuns(const TFormatRuns *runs) {
    beginResetModel();
    runs_ = runs;
    rows_.clear();
    if (runs_ != nullptr) {
        const std::string separator = DecimalSeparator().toStdString();
        for (const auto &run : runs_->Runs()) {
            QStringList cells;
            for (const std::string &cell : ComparisonRow(*run, runs_->X(), separator))
                cells.append(QString::fromStdString(cell));
            rows_.push_back(cells);
        }
    }
    endResetModel();
}

int TComparisonModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TComparisonModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ComparisonHeader().size());
}

QVariant TComparisonModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QStringList &cells = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return index.column() < cells.size() ? cells[index.column()] : QString();
    // The format's name and its ending read as words; the numbers line up on the right.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            (index.column() == 0 || index.column() == 3 ? Qt::AlignLeft : Qt::AlignRight) |
            Qt::AlignVCenter);
    return {};
}

QVariant TComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        if (role == Qt::DisplayRole)
            return QString::fromStdString(ComparisonHeader()[static_cast<std::size_t>(section)]);
        if (role == Qt::ToolTipRole)
            return QString::fromUtf8(kTooltips[section]);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

#include "moc_ComparisonModel.cpp"
