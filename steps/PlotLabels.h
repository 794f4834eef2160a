// The texts the convergence plot paints: the exponents beside "10" at its labelled decades, the
// "0" of its floor, the step numbers under its ticks and the magnified part's caption. The plot
// paints these and nothing else, so a test reads them here without a window.
#pragma once

#include "steps/PlotGeometry.h"
#include "steps/PlotNumberText.h"

#include <QString>
#include <QStringList>

#include <string_view>

struct TPlotLabels {
    QStringList exponents; // one for each of plot.DecadeTicks(), a real minus sign: "−12"
    QString floor;         // "0" where some row is 0, else empty
    QStringList steps;     // one for each of plot.StepTicks(), counted from the first row
    QString caption; // for a magnified part only: "Последние 15 шагов крупно"
};

// The labels of `plot`, whose rows are numbered from `firstRow`; a magnified part (of the last
// rows) also gets its caption.
TPlotLabels PlotLabels(const TPlotGeometry &plot, int firstRow, bool magnified);

// A decade's exponent as the plot writes it: "−12", "0", "4932".
QString ExponentText(int exponent);

// "шаг", "шага" or "шагов", as goes with `count`.
QString StepsWord(long long count);

// A number the plot says, three significant digits written as printf's %.3g writes them
// ("1.08e-19", "0.5"), with the regional separator and an E: "1,08E-19", "0,5".
QString PlotNumberText(std::string_view general);
