// The convergence plot of the step window: log10 |P − Q| against the step, the selected row
// marked, the last rows magnified when they crowd, other formats' runs beside it in colours of
// their own with a legend. Like a view of a table, it reads the selected row from a selection
// model over the same rows (its current row) and makes the row under a click current there, as
// Left, Right, Home and End do when it has the focus. Where things lie is PlotGeometry.h's and
// PlotLayout.h's, its texts' sizes PlotFonts.h's; this paints and hands clicks on.
#pragma once

#include "numbers/Extended.h"
#include "steps/PlotFonts.h"
#include "steps/PlotGeometry.h"

#include <QColor>
#include <QFont>
#include <QItemSelectionModel>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// One line of the plot: a run's |P − Q| as levels, row 0 first, its name in the legend and its
// colour.
struct TPlotSeries {
    QString name;
    QColor colour;
    std::vector<TDecades> levels;
};

class TConvergencePlot : public QWidget {
    Q_OBJECT

public:
    explicit TConvergencePlot(QWidget *parent = nullptr);

    // The rows' P − Q, row 0 first, the plot's only line. The selected row stays if the new rows
    // still have it.
    void SetDifferences(std::vector<Extended> pMinusQ);
    // The P − Q of SetDifferences or SetSeries; empty when SetSeries had none.
    const std::vector<Extended> &Differences() const { return pMinusQ_; }
    // Several lines at once, each in its colour, named in a legend: `series[primary]` is the run
    // whose rows are selected, marked, magnified and described, drawn over the others;
    // `magnitude` writes its row's |P − Q| for the description, three significant digits
    // (PlotNumberText); `pMinusQ`, when given, are the primary's own P − Q, which Differences()
    // then returns. The selected row stays if that run still has it.
    void SetSeries(std::vector<TPlotSeries> series, std::size_t primary,
                   std::function<QString(int row)> magnitude, std::vector<Extended> pMinusQ = {});
    const std::vector<TPlotSeries> &Series() const { return series_; }
    std::size_t PrimarySeries() const { return primary_; }
    // The selection whose current row is the selected one, a view's over the primary run's rows;
    // a row picked here becomes its current row, the whole row selected, the current column
    // kept. With none (null, the default), no row is selected and none can be picked.
    void SetSelectionModel(QItemSelectionModel *selection);
    QItemSelectionModel *SelectionModel() const { return selection_; }
    // The selection's current row; -1 with none, or where the plot has no such row.
    int SelectedRow() const;

    // Where everything lies at the current size and font: the primary run's geometry, and each
    // series' in the order of Series() (the primary's among them).
    const TPlotGeometry &Geometry() const;
    const std::vector<TPlotGeometry> &SeriesGeometries() const;
    // The legend's frame; empty with a single series.
    QRect LegendFrame() const;
    // The magnified last rows (see MagnifiedFirstRow): their plot, its rows counted from
    // MagnifiedFirstRow, and its frame; nullptr and -1 when the plot has none.
    const TPlotGeometry *MagnifiedGeometry() const;
    int MagnifiedFirstRow() const;
    QRect MagnifierFrame() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The colours of the curve and of the selected row's marker.
    static QColor CurveColour();
    static QColor MarkerColour();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Where everything lies, with the fonts it is written in and the sizes of its texts in them:
    // the whole plot's, each series', the legend's and the magnified last rows', when there is
    // room to read them.
    struct TLayout {
        TPlotFonts fonts;
        TPlotTextSizes text;
        TPlotGeometry plot;
        std::vector<TPlotGeometry> series;
        QRect legend;
        int magnifiedFirstRow = -1;
        QRect magnifierFrame;
        TPlotFonts magnifiedFonts;
        TPlotTextSizes magnifiedText;
        std::optional<TPlotGeometry> magnified;
    };
    const std::vector<TDecades> &Levels() const;
    int RowCount() const { return static_cast<int>(Levels().size()); }
    void SeriesChanged();
    void SelectionChanged();
    const TLayout &Layout() const;
    TLayout MakeLayout() const;
    int RowAt(QPoint position) const;
    void Pick(int row);
    void UpdateDescription();

    QPointer<QItemSelectionModel> selection_;
    std::vector<Extended> pMinusQ_;
    std::vector<TPlotSeries> series_;
    std::size_t primary_ = 0;
    std::function<QString(int row)> magnitude_;
    // Made for one size and font; a hidden widget gets no resize event, so both are compared.
    mutable std::optional<TLayout> layout_;
    mutable QSize layoutSize_;
    mutable QFont layoutFont_;
};
