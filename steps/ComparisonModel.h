// The step window's comparison: a row for each format's run of one X, in the columns of the
// command line's --compare (Формат, Бит, Шагов, Окончание, Корень, Верных цифр, Ошибка, ulp),
// with the same texts and the user's decimal separator. The longest numbers, which would push
// the other rows' small ones out of sight, are shown cut short (ShownTextRole, for a
// TShownTextDelegate): a root to binary128's 36 digits, a count of units in the last place over
// 12 digits to 3 and its exponent; their whole text is the display text and the tooltip.
#pragma once

#include "iteration/FormatRuns.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

// A root, written with the user's decimal separator, as the comparison shows it: cut short past
// binary128's 36 significant digits. The summary of the chosen format's run shows it so too.
QString ShownRootText(const QString &root);

class TComparisonModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // A cell's text as the comparison shows it, where that is shorter than its display text.
    static constexpr int ShownTextRole = Qt::UserRole;

    explicit TComparisonModel(QObject *parent = nullptr);

    // Shows `runs`, which outlive the model or the next call; none for nullptr.
    void ShowRuns(const TFormatRuns *runs);
    const TFormatRuns *Runs() const { return runs_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The header's text and, as its tooltip, what the column holds.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const TFormatRuns *runs_ = nullptr;
    // Written once per run: the roots of a wide reference take long to write. Each row's cells
    // as the comparison shows them beside.
    std::vector<QStringList> rows_;
    std::vector<QStringList> shown_;
};
