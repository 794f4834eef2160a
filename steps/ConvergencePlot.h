// The convergence plot of the step window: log10 |P − Q| against the step, the selected row
// marked; a click picks the row under it. The geometry is TPlotGeometry's, this only paints.
#pragma once

#include "platform/Extended.h"
#include "steps/PlotGeometry.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

class TConvergencePlot : public QWidget {
    Q_OBJECT

public:
    explicit TConvergencePlot(QWidget *parent = nullptr);

    // The rows' P − Q, row 0 first. The selected row stays if the new rows still have it.
    void SetDifferences(std::vector<Extended> pMinusQ);
    // A row outside the rows selects none (-1); it never emits rowPicked.
    void SetSelectedRow(int row);
    int SelectedRow() const { return selectedRow_; }

    // Where everything lies at the current size and font.
    const TPlotGeometry &Geometry() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The colours of the curve and of the selected row's marker.
    static QColor CurveColour();
    static QColor MarkerColour();

signals:
    // The user clicked (or dragged) in the plot: the row nearest to that pixel column.
    void rowPicked(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    TPlotRect PlotArea() const;
    int YLabelWidth() const;
    void PickRowAt(int x);
    void UpdateDescription();

    std::vector<Extended> pMinusQ_;
    std::vector<Extended> levels_;
    int selectedRow_ = -1;
    mutable std::optional<TPlotGeometry> geometry_;
};
