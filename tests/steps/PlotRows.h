// A convergence plot's rows as a table's selection holds them, for a plot shown without its
// window: a model of as many empty rows and a selection over it, whose current row the plot marks
// and a click in the plot makes current.
#pragma once

#include "numbers/Extended.h"
#include "steps/ConvergencePlot.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <utility>
#include <vector>

class TPlotRows {
public:
    explicit TPlotRows(TConvergencePlot &plot) : plot_(plot) {
        plot_.SetSelectionModel(&selection_);
    }
    ~TPlotRows() { plot_.SetSelectionModel(nullptr); }
    TPlotRows(const TPlotRows &) = delete;
    TPlotRows &operator=(const TPlotRows &) = delete;

    // The plot's rows, P − Q row 0 first, and as many in the model; the current row stays where
    // the model keeps it.
    void Show(std::vector<Extended> differences) {
        model_.setRowCount(static_cast<int>(differences.size()));
        plot_.SetDifferences(std::move(differences));
    }
    // Makes `row` current, its whole row selected, as a click in a table does; -1 makes none.
    void Select(int row) {
        selection_.setCurrentIndex(model_.index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    int Current() const { return selection_.currentIndex().row(); }
    QStandardItemModel &Model() { return model_; }
    QItemSelectionModel &Selection() { return selection_; }

private:
    TConvergencePlot &plot_;
    QStandardItemModel model_{0, 1};
    QItemSelectionModel selection_{&model_};
};
