// The step window: the table of every pair of sides of the last run and the convergence plot
// under it; a button plays the rows one by one. A view over a run record it never changes: it
// tells which row is selected and when it closes, and the window that owns the run shows that
// row's picture. Its layout comes from StepWindow.ui.
#pragma once

#include "picture/RunRecord.h"
#include "platform/Forms.h"
#include "steps/StepTableModel.h"
#include "ui_StepWindow.h"

#include <QTimer>

class TStepWindow : public TForm, public Ui::TStepWindow {
    Q_OBJECT

public:
    // One row every half second while playing.
    static constexpr int kPlayInterval = 500;

    // Shows the run in `record`, which outlives the window, a window of its own over `parent`.
    explicit TStepWindow(const TRunRecord *record, QWidget *parent = nullptr);

    // Shows the window with the last row selected and the table focused, or, when it is open
    // already, brings it to the front as it is.
    void Open();

    // The record holds a run just drawn: the table, the plot and the title follow it, with its
    // last row selected. A closed window catches up when it next opens.
    void RunChanged();

    // Plays the rows from the selected one to the last (from the first when the last is
    // selected); any key or click, or a new run, stops it.
    void Play();
    void Stop();
    bool Playing() const { return timer_.isActive(); }

    // The selected row; -1 with no run.
    int CurrentRow() const;
    void SelectRow(int row);

    TStepTableModel *Model() { return &model_; }

signals:
    // The user, the player or a new run selected `row`.
    void rowSelected(int row);
    // The window was closed.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Refresh();
    void RowSelected(int row);
    void PlayOrStop();
    void PlayNextRow();
    void SizeColumns();

    const TRunRecord *record_;
    TStepTableModel model_;
    QTimer timer_;
    bool stale_ = false;
    // The table takes the focus once the window is active, so that a screen reader, which
    // follows the active window, hears the selected row.
    bool focusOnActivation_ = false;
};
