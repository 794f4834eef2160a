// The step window: the table of every pair of sides of the last run, the convergence plot under
// it, and the picture in the main window shown as it stood at the selected row; a button plays
// the rows one by one. Its layout comes from StepWindow.ui.
#pragma once

#include "platform/Forms.h"
#include "platform/Image.h"
#include "steps/RunRecord.h"
#include "steps/StepPicture.h"
#include "steps/StepTableModel.h"
#include "ui_StepWindow.h"

#include <QTimer>

class TStepWindow : public TForm, public Ui::TStepWindow {
    Q_OBJECT

public:
    // One row every half second while playing.
    static constexpr int kPlayInterval = 500;

    // Steps through the run in `record`, whose picture `picture` shows; both outlive the window,
    // which is a window of its own over `parent`.
    TStepWindow(TImage *picture, const TRunRecord *record, QWidget *parent = nullptr);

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

    // The selected row, whose picture the main window shows; -1 with no run.
    int CurrentRow() const;
    void SelectRow(int row);

    TStepTableModel *Model() { return &model_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Refresh();
    void RowSelected(int row);
    void PlayOrStop();
    void PlayNextRow();
    void SizeColumns();

    const TRunRecord *record_;
    TStepTableModel model_;
    TStepPicture picture_;
    QTimer timer_;
    bool stale_ = false;
};
