// The step window: the table of every pair of sides of the last run and the convergence plot
// under it; a button plays the rows at the pace chosen beside it. A view over a run record it
// never changes: it tells which row is selected and when it closes, and the window that owns the
// run shows that row's picture. Its layout comes from StepWindow.ui.
#pragma once

#include "picture/RunRecord.h"
#include "platform/Forms.h"
#include "steps/StepTableModel.h"
#include "ui_StepWindow.h"

#include <QTimer>

#include <array>

// A pace of playing: `rowsPerTick` rows every `interval` milliseconds. A timer ticks at most
// about as often as a screen refreshes, so the fast paces move several rows per tick, with one
// repaint for them.
struct TPace {
    const char *text;
    int interval;
    int rowsPerTick;
};

class TStepWindow : public TForm, public Ui::TStepWindow {
    Q_OBJECT

public:
    // From 2 rows a second, the first and default, to 1000, which plays the longest run there is
    // (8199 rows) in about 8 s.
    static constexpr std::array<TPace, 5> kPaces = {{{"2 шага в секунду", 500, 1},
                                                     {"5 шагов в секунду", 200, 1},
                                                     {"20 шагов в секунду", 50, 1},
                                                     {"100 шагов в секунду", 20, 2},
                                                     {"1000 шагов в секунду", 16, 16}}};

    // Shows the run in `record`, which outlives the window, a window of its own over `parent`.
    explicit TStepWindow(const TRunRecord *record, QWidget *parent = nullptr);

    // Shows the window with the last row selected and the table focused, or, when it is open
    // already, brings it to the front as it is. The first time, it opens beside the window it
    // belongs to where the screen has room, and never larger than the screen.
    void Open();

    // The record holds a run just drawn: the table, the plot and the title follow it, with its
    // last row selected. A closed window catches up when it next opens.
    void RunChanged();

    // Plays the rows from the selected one to the last (from the first when the last is
    // selected) at the chosen pace, the table keeping the focus; any key or click outside the
    // button and the pace, or a new run, stops it.
    void Play();
    void Stop();
    bool Playing() const { return playing_; }
    // The time from one tick of playing to the next, in milliseconds: the timer's own.
    int TickInterval() const { return timer_.interval(); }

    // The pace chosen: an index into kPaces.
    int Pace() const;
    void SetPace(int pace);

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
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Refresh();
    void RowSelected(int row);
    void PlayOrStop();
    void PlayNextRow();
    void ShowPlaying();
    void SizeColumns();
    bool PartOfThePlayer(const QObject *watched) const;

    const TRunRecord *record_;
    TStepTableModel model_;
    QTimer timer_;
    bool playing_ = false;
    bool stale_ = false;
    // The table takes the focus once the window is active, so that a screen reader, which
    // follows the active window, hears the selected row.
    bool focusOnActivation_ = false;
    bool placed_ = false;
};
