/*
 * Turns the runs of one X into table text once, then answers a view from that stored text.
 * ShowRuns asks ComparisonRow for a run's cells and keeps two parallel lists, the whole texts and
 * the shortened ones, under the same row and column numbers. data() reads only these lists, and
 * compares the two texts of a cell to tell whether it was cut. Column numbers here follow the
 * order of ComparisonHeader(), which also sets the column count.
 */
#include "ComparisonModel.h"

#include "iteration/FormatTexts.h"
#include "platform/RegionalSettings.h"
#include "steps/ShortNumberText.h"

namespace {

// The columns of ComparisonHeader() whose numbers can be long.
constexpr int kRootColumn = 4;
constexpr int kUlpColumn = 6;
// A root is shown to as many significant digits as a binary128 root can need to read back, so
// only a wider reference's root is cut; a count of units in the last place beyond 12 digits (the
// header's width) to its first 3 and an exponent.
constexpr int kShownRootDigits = 36;
constexpr int kLongestUlpShown = 12;
constexpr int kUlpDigitsKept = 3;

std::string ShownCell(int column, const std::string &cell, const std::string &separator) {
    if (column == kRootColumn)
        return ShortNumberText(cell, separator, kShownRootDigits, kShownRootDigits);
    if (column == kUlpColumn)
        return ShortNumberText(cell, separator, kLongestUlpShown, kUlpDigitsKept);
    return cell;
}

// Indexed by the header's section number, so it needs an entry for every column of
// ComparisonHeader(), in the same order; the last two literals join into one entry.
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

QString ShownRootText(const QString &root) {
    // The same limits as the root column's in ShownCell, so a root reads alike in both places.
    return QString::fromStdString(ShortNumberText(
        root.toStdString(), DecimalSeparator().toStdString(), kShownRootDigits, kShownRootDigits));
}

TComparisonModel::TComparisonModel(QObject *parent) : QAbstractTableModel(parent) {}

// The texts are a snapshot: a run added to `runs` later, or a changed decimal separator, shows
// only after another call. With nullptr the table keeps its columns and has no rows.
void TComparisonModel::ShowRuns(const TFormatRuns *runs) {
    // The number of rows may change, so both lists are refilled between the begin and end of a
    // reset, which makes views drop their old indexes.
    beginResetModel();
    runs_ = runs;
    rows_.clear();
    shown_.clear();
    if (runs_ != nullptr) {
        const std::string separator = DecimalSeparator().toStdString();
        for (const auto &run : runs_->Runs()) {
            QStringList cells;
            QStringList shown;
            const std::vector<std::string> row = ComparisonRow(*run, runs_->X(), separator);
            for (std::size_t column = 0; column < row.size(); ++column) {
                cells.append(QString::fromStdString(row[column]));
                shown.append(QString::fromStdString(
                    ShownCell(static_cast<int>(column), row[column], separator)));
            }
            rows_.push_back(cells);
            shown_.push_back(shown);
        }
    }
    endResetModel();
}

int TComparisonModel::rowCount(const QModelIndex &parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TComparisonModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ComparisonHeader().size());
}

QVariant TComparisonModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QStringList &cells = rows_[static_cast<std::size_t>(index.row())];
    const QStringList &shown = shown_[static_cast<std::size_t>(index.row())];
    // A row with fewer cells than the header gives empty text here instead of reading past its
    // end.
    const QString cell = index.column() < cells.size() ? cells[index.column()] : QString();
    if (role == Qt::DisplayRole)
        return cell;
    const bool cut = index.column() < shown.size() && shown[index.column()] != cell;
    // For an uncut cell this role falls through to the empty QVariant at the end, as the tooltip
    // does.
    if (role == ShownTextRole && cut)
        return shown[index.column()];
    if (role == Qt::ToolTipRole && cut)
        return cell;
    // The format's name and its ending read as words; the numbers line up on the right.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            (index.column() == 0 || index.column() == 3 ? Qt::AlignLeft : Qt::AlignRight) |
            Qt::AlignVCenter);
    return {};
}

QVariant TComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The range check also guards the two arrays indexed by section below.
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        if (role == Qt::DisplayRole)
            return QString::fromStdString(ComparisonHeader()[static_cast<std::size_t>(section)]);
        if (role == Qt::ToolTipRole)
            return QString::fromUtf8(kTooltips[section]);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

#include "moc_ComparisonModel.cpp"
