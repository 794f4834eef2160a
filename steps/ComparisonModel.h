// The step window's comparison: a row for each format's run of one X, in the columns of the
// command line's --compare (Формат, Бит, Шагов, Окончание, Корень, Верных цифр, Ошибка, ulp),
// with the same texts and the user's decimal separator.
#pragma once

#include "iteration/FormatRuns.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class TComparisonModel : public QAbstractTableModel {
    Q_OBJECT

public:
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
    // Written once per run: the roots of a wide reference take long to write.
    std::vector<QStringList> rows_;
};
