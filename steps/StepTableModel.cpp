#include "StepTableModel.h"

#include "numbers/MpfrText.h"
#include "platform/RegionalSettings.h"
#include "steps/StepTexts.h"
#include "steps/TabSeparated.h"

#include <cstdlib>
#include <vector>

namespace {

// How many decimal digits `n` has.
int DigitCount(long n) {
    int digits = 1;
    for (n = n < 0 ? -n : n; n >= 10; n /= 10)
        ++digits;
    return digits;
}

} // namespace

TStepTableModel::TStepTableModel(const TRunRecord *record, QObject *parent)
    : QAbstractTableModel(parent), rows_(record) {}

void TStepTableModel::RunChanged() {
    beginResetModel();
    rows_.RunChanged();
    widestFound_ = false;
    endResetModel();
}

void TStepTableModel::ShowFormatRun(const TFormatRun *run) {
    beginResetModel();
    rows_.ShowFormatRun(run);
    widestFound_ = false;
    endResetModel();
}

// Writing every text of a long run at a wide precision takes seconds, so a column is sized for
// the longest text its values can have: every digit that reads back to one of the format's values
// (⌈p · log10 2⌉ + 1), a sign, a point and an exponent as long as that of X, of 1 / X or of the
// smallest difference the precision can tell from the root.
void TStepTableModel::FindWidestFormatTexts() const {
    const TFormatRun *run = rows_.FormatRun();
    const long digits = RoundTripDigits(run->Precision());
    long decades = 4;
    if (run->RowCount() > 0) {
        const std::string x = run->XText();
        const std::size_t e = x.find('e');
        const long xDecade =
            e == std::string::npos ? static_cast<long>(x.size()) : std::atol(x.c_str() + e + 1);
        decades = std::max<long>(decades, DigitCount(std::labs(xDecade) + digits + 2));
    }
    const QString number =
        QStringLiteral("-0.") + QString(static_cast<qsizetype>(digits), QLatin1Char('0')) +
        QStringLiteral("e-") + QString(static_cast<qsizetype>(decades), QLatin1Char('0'));
    for (int column = 0; column < TStepRows::ColumnCount; ++column) {
        QString widest = QString::fromUtf8(TStepRows::Sample(column));
        if (column == TStepRows::StepColumn)
            widest = QString::number(std::max(run->RowCount() - 1, 0));
        else if (column != TStepRows::DigitsColumn && column < TStepRows::kFormatColumns)
            widest = number;
        widest_[static_cast<std::size_t>(column)] =
            column < TStepRows::kFormatColumns ? widest : QString();
    }
}

// Once per run. A column of exact values has its longest text found without writing most of
// them (writing all four such columns of the longest run would take longer than opening the
// window); the others are written whole. Texts of one length differ in width by less than the
// column's padding, so the longest stands for them all.
void TStepTableModel::FindWidestTexts() const {
    const int rows = rows_.RowCount();
    std::vector<Extended> values;
    for (int column = 0; column < TStepRows::ColumnCount; ++column) {
        QString widest = QString::fromUtf8(TStepRows::Sample(column));
        if (rows > 0 && rows_.Value(0, column)) {
            values.clear();
            for (int row = 0; row < rows; ++row)
                values.push_back(*rows_.Value(row, column));
            const int longest = LongestShortestText(values);
            if (longest >= 0 && Text(longest, column).size() > widest.size())
                widest = Text(longest, column);
        } else {
            for (int row = 0; row < rows; ++row) {
                QString text = Text(row, column);
                if (text.size() > widest.size())
                    widest = std::move(text);
            }
        }
        widest_[static_cast<std::size_t>(column)] = widest;
    }
}

int TStepTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows_.RowCount();
}

int TStepTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows_.ColumnsShown();
}

QString TStepTableModel::Text(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return QString::fromStdString(rows_.Text(row, column, DecimalSeparator().toStdString()));
}

QString TStepTableModel::WidestText(int column) const {
    if (column < 0 || column >= TStepRows::ColumnCount)
        return {};
    if (!widestFound_) {
        if (rows_.FormatRun() != nullptr)
            FindWidestFormatTexts();
        else
            FindWidestTexts();
        widestFound_ = true;
    }
    return widest_[static_cast<std::size_t>(column)];
}

QString TStepTableModel::RunName() const {
    const TRunRecord &record = rows_.Record();
    return record.Recorded() ? QStringLiteral("X = ") + FloatToStr(record.X()) : QString();
}

QVariant TStepTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return Text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TStepTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        if (role == Qt::DisplayRole)
            return QString::fromUtf8(TStepRows::Header(section));
        if (role == Qt::ToolTipRole)
            return QString::fromUtf8(rows_.Tooltip(section));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString TStepTableModel::TabSeparated(const QList<int> &rows) const {
    return ::TabSeparated(*this, rows);
}

QString TStepTableModel::WholeTable() const {
    return ::WholeTable(*this);
}

#include "moc_StepTableModel.cpp"
