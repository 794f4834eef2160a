// The convergence plot of the step window: log10 |P − Q| against the step, the selected row
// marked, the last rows magnified when they crowd; a click picks the row under it, and so do
// Left, Right, Home and End when it has the focus. Where things
// lie is TPlotGeometry's; this paints and hands clicks on.
#pragma once

#include "platform/Extended.h"
#include "steps/PlotGeometry.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

class TConvergencePlot : public QWidget {
    Q_OBJECT

public:
    explicit TConvergencePlot(QWidget *parent = nullptr);

    // The rows' P − Q, row 0 first. The selected row stays if the new rows still have it.
    void SetDifferences(std::vector<Extended> pMinusQ);
    const std::vector<Extended> &Differences() const { return pMinusQ_; }
    // A row outside the rows selects none (-1); it never emits rowPicked.
    void SetSelectedRow(int row);
    int SelectedRow() const { return selectedRow_; }

    // Where everything lies at the current size and font.
    const TPlotGeometry &Geometry() const;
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

signals:
    // The user clicked (or dragged) in the plot, the row nearest to that pixel column, or moved
    // the selection by a key.
    void rowPicked(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct TLayout {
        TPlotGeometry plot;
        int magnifiedFirstRow = -1;
        QRect magnifierFrame;
        std::optional<TPlotGeometry> magnified;
    };
    const TLayout &Layout() const;
    TLayout MakeLayout() const;
    int RowAt(QPoint position) const;
    void Pick(int row);
    void UpdateDescription();

    std::vector<Extended> pMinusQ_;
    std::vector<TLevel> levels_;
    int selectedRow_ = -1;
    // Made for one size and font; a hidden widget gets no resize event, so both are compared.
    mutable std::optional<TLayout> layout_;
    mutable QSize layoutSize_;
    mutable QFont layoutFont_;
};
