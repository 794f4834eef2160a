#include "StepTableModel.h"

#include "iteration/FormatTexts.h"
#include "numbers/ExtendedMath.h"
#include "picture/PictureDescription.h"
#include "platform/RegionalSettings.h"
#include "steps/StepTexts.h"
#include "steps/TabSeparated.h"

#include <QStringList>

#include <vector>

// Each column once: its header, what it holds (the header's tooltip), its usual text, which
// sizes it while there are no rows, what its cells show and, for a column of exact values, the
// value each cell writes.
struct TStepTableModel::TColumn {
    const char *header;
    const char *tooltip;
    const char *sample;
    QString (*text)(const TStepTableModel &model, int row);
    Extended (*value)(const TStepTableModel &model, int row) = nullptr;
};

namespace {

QString Number(Extended value) {
    return QString::fromStdString(ShortestText(value, DecimalSeparator().toStdString()));
}

QString FormatNumber(const std::string &text) {
    return WithDecimalSeparator(text);
}

// The columns of another format's run: Шаг to Верных цифр, √X that format's correctly rounded
// root of its own X.
constexpr int kFormatColumns = TStepTableModel::DigitsColumn + 1;

QString FormatText(const TFormatRun &run, int row, int column) {
    switch (column) {
    case TStepTableModel::StepColumn:
        return QString::number(row);
    case TStepTableModel::PColumn:
        return FormatNumber(run.PText(row));
    case TStepTableModel::QColumn:
        return FormatNumber(run.QText(row));
    case TStepTableModel::DifferenceColumn:
        return FormatNumber(run.DifferenceText(row));
    case TStepTableModel::ErrorColumn:
        return FormatNumber(run.ErrorText(row));
    case TStepTableModel::DigitsColumn:
        return QString::fromStdString(DigitsText(run.Digits(row)));
    default:
        return {};
    }
}

// How many decimal digits `n` has.
int DigitCount(long n) {
    int digits = 1;
    for (n = n < 0 ? -n : n; n >= 10; n /= 10)
        ++digits;
    return digits;
}

} // namespace

const TStepTableModel::TColumn TStepTableModel::kColumns[ColumnCount] = {
    {"Шаг", "Номер замены; строка 0 — исходный прямоугольник 1 × X", "0",
     [](const TStepTableModel &, int row) {
         return QString::number(row);
     }},
    {"P", "Первая сторона: 1 в строке 0, дальше (P + Q)/2 прежней строки; точное значение", "0",
     [](const TStepTableModel &model, int row) { return Number(model.record_->Row(row).P); },
     [](const TStepTableModel &model, int row) {
         return model.record_->Row(row).P;
     }},
    {"Q", "Вторая сторона, X / P: прямоугольник той же площади; точное значение", "0",
     [](const TStepTableModel &model, int row) { return Number(model.record_->Row(row).Q); },
     [](const TStepTableModel &model, int row) {
         return model.record_->Row(row).Q;
     }},
    {"P − Q", "Разность сторон, округлённая один раз", "0",
     [](const TStepTableModel &model, int row) { return Number(model.Difference(row)); },
     [](const TStepTableModel &model, int row) {
         return model.Difference(row);
     }},
    {"P − √X", "Отличие P от библиотечного корня √X, округлённое один раз", "0",
     [](const TStepTableModel &model, int row) {
         return model.root_ ? Number(model.Error(row)) : QString();
     },
     [](const TStepTableModel &model, int row) {
         return model.Error(row);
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
    run_ = nullptr;
    root_.reset();
    if (record_->Recorded() && !(record_->X() < 0))
        root_ = Sqrt(record_->X());
    widestFound_ = false;
    endResetModel();
}

void TStepTableModel::ShowFormatRun(const TFormatRun *run) {
    if (run == nullptr) {
        RunChanged();
        return;
    }
    beginResetModel();
    run_ = run;
    widestFound_ = false;
    endResetModel();
}

// Writing every text of a long run at a wide precision takes seconds, so a column is sized for
// the longest text its values can have: every digit that reads back to one of the format's values
// (⌈p · log10 2⌉ + 1), a sign, a point and an exponent as long as that of X, of 1 / X or of the
// smallest difference the precision can tell from the root.
void TStepTableModel::FindWidestFormatTexts() const {
    const long digits = (static_cast<long>(run_->Precision()) * 30103 + 99999) / 100000 + 1;
    long decades = 4;
    if (run_->RowCount() > 0) {
        const std::string x = run_->XText();
        const std::size_t e = x.find('e');
        const long xDecade =
            e == std::string::npos ? static_cast<long>(x.size()) : std::atol(x.c_str() + e + 1);
        decades = std::max<long>(decades, DigitCount(std::labs(xDecade) + digits + 2));
    }
    const QString number =
        QStringLiteral("-0.") + QString(static_cast<qsizetype>(digits), QLatin1Char('0')) +
        QStringLiteral("e-") + QString(static_cast<qsizetype>(decades), QLatin1Char('0'));
    for (int column = 0; column < ColumnCount; ++column) {
        QString widest = QString::fromUtf8(kColumns[column].sample);
        if (column == StepColumn)
            widest = QString::number(std::max(run_->RowCount() - 1, 0));
        else if (column != DigitsColumn && column < kFormatColumns)
            widest = number;
        widest_[static_cast<std::size_t>(column)] = column < kFormatColumns ? widest : QString();
    }
}

// Once per run. A column of exact values has its longest text found without writing most of
// them (writing all four such columns of the longest run would take longer than opening the
// window); the others are written whole. Texts of one length differ in width by less than the
// column's padding, so the longest stands for them all.
void TStepTableModel::FindWidestTexts() const {
    std::vector<Extended> values;
    for (int column = 0; column < ColumnCount; ++column) {
        const TColumn &kind = kColumns[column];
        QString widest = QString::fromUtf8(kind.sample);
        if (kind.value != nullptr) {
            values.clear();
            for (int row = 0; row < record_->RowCount(); ++row)
                values.push_back(kind.value(*this, row));
            const int longest = LongestShortestText(values);
            if (longest >= 0 && kind.text(*this, longest).size() > widest.size())
                widest = kind.text(*this, longest);
        } else {
            for (int row = 0; row < record_->RowCount(); ++row) {
                QString text = kind.text(*this, row);
                if (text.size() > widest.size())
                    widest = std::move(text);
            }
        }
        widest_[static_cast<std::size_t>(column)] = widest;
    }
}

int TStepTableModel::rowCount(const QModelIndex &parent) const {
    if (parent.isValid())
        return 0;
    return run_ != nullptr ? run_->RowCount() : record_->RowCount();
}

int TStepTableModel::columnCount(const QModelIndex &parent) const {
    if (parent.isValid())
        return 0;
    return run_ != nullptr ? kFormatColumns : ColumnCount;
}

Extended TStepTableModel::Difference(int row) const {
    return record_->Row(row).P - record_->Row(row).Q;
}

Extended TStepTableModel::Error(int row) const {
    return record_->Row(row).P - root_.value_or(0);
}

QString TStepTableModel::Text(int row, int column) const {
    if (column < 0 || column >= columnCount())
        return {};
    if (run_ != nullptr)
        return FormatText(*run_, row, column);
    return kColumns[column].text(*this, row);
}

QString TStepTableModel::WidestText(int column) const {
    if (column < 0 || column >= ColumnCount)
        return {};
    if (!widestFound_) {
        if (run_ != nullptr)
            FindWidestFormatTexts();
        else
            FindWidestTexts();
        widestFound_ = true;
    }
    return widest_[static_cast<std::size_t>(column)];
}

QString TStepTableModel::RunName() const {
    return record_->Recorded() ? QStringLiteral("X = ") + FloatToStr(record_->X()) : QString();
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
            return QString::fromUtf8(kColumns[section].header);
        if (role == Qt::ToolTipRole && run_ != nullptr && section == ErrorColumn)
            return QStringLiteral("Отличие P от правильно округлённого в этом формате корня √X, "
                                  "округлённое один раз");
        if (role == Qt::ToolTipRole)
            return QString::fromUtf8(kColumns[section].tooltip);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString TStepTableModel::TabSeparated(const QList<int> &rows) const {
    return ::TabSeparated(*this, rows);
}

QString TStepTableModel::WholeTable() const {
    return ::WholeTable(*this);
}
