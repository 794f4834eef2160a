// The step window: the table of every pair of sides of the last run and the convergence plot
// under it; a button plays the rows at the pace chosen beside it. Under them a choice of format
// switches the table and the plot to the same X's run in another format, and a comparison table
// has a row for every format's run. A view over a run record and those runs, which it never
// changes: it tells which row is selected, which reference precision is chosen and when it
// closes; the window that owns the run shows that row's picture and runs the formats. Its layout
// comes from StepWindow.ui.
#pragma once

#include "iteration/FormatRuns.h"
#include "picture/RunRecord.h"
#include "platform/Forms.h"
#include "steps/ComparisonModel.h"
#include "steps/PlotGeometry.h"
#include "steps/StepTableModel.h"
#include "ui_StepWindow.h"

#include <QTimer>

#include <array>
#include <vector>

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

    // The record holds a run just drawn, and `runs` (which outlive the window or the next call)
    // the same X in every format, or none: the table, the plot, the comparison and the title
    // follow them, with the last row selected. A closed window catches up when it next opens.
    void RunChanged(const TFormatRuns *runs = nullptr);
    // The formats were run again (at another reference precision) for the same record: the
    // comparison, the plot and, for the reference, the table follow, the row kept where it can be.
    void FormatRunsChanged(const TFormatRuns *runs);

    // The format whose run the table and the plot show: the x87's, the record's own, unless
    // another is chosen. Choosing one announces its run's outcome.
    TFormat Format() const { return format_; }
    void SetFormat(TFormat format);
    // What the window says of the shown format's run: "binary32: 4 шага, допуск, корень 1,4142135",
    // "binary32: не помещается: |X| больше 3,4028235e+38",
    // "binary32: X меньше нуля: действительного корня нет". The line beside the choice shows a long
    // root cut short (ShownRootText), this whole text its tooltip.
    QString FormatSummaryText() const;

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
    TComparisonModel *ComparisonRows() { return &comparison_; }

    // The colour of a format's line in the plot.
    static QColor FormatColour(TFormat format);

signals:
    // The user, the player or a new run selected `row`.
    void rowSelected(int row);
    // The window was closed.
    void closed();
    // The user chose the reference's precision, in bits.
    void referenceBitsChosen(int bits);
    // The window has just been painted: what it shows is on the screen.
    void painted();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString SummaryText(bool shortRoot) const;
    void Refresh();
    void ShowRuns();
    void ShowFormat();
    void ShowTable();
    void ShowAroundTable();
    void ShowPlot();
    void FindLevels();
    const TFormatRun *ShownRun() const;
    bool ShowsRecord() const { return ShownRun() == nullptr; }
    int LastShownRow() const { return model_.rowCount() - 1; }
    void FormatChosen(int index);
    void SizeComparison();
    void RowSelected(int row);
    void PlayOrStop();
    void PlayNextRow();
    void ShowPlaying();
    void SizeColumns();
    bool PartOfThePlayer(const QObject *watched) const;

    const TRunRecord *record_;
    const TFormatRuns *runs_ = nullptr;
    TFormat format_ = TFormat::X87;
    // Each format's |P − Q| as the plot places it, found once for each set of runs.
    std::vector<std::vector<TDecades>> levels_;
    TStepTableModel model_;
    TComparisonModel comparison_;
    QTimer timer_;
    bool playing_ = false;
    bool stale_ = false;
    // The table takes the focus once the window is active, so that a screen reader, which
    // follows the active window, hears the selected row.
    bool focusOnActivation_ = false;
    bool placed_ = false;
};
