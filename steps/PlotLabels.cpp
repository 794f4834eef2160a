/*
 * Formats the plot's ticks and numbers as the strings to paint, with a real minus sign, Russian
 * plural forms and the regional decimal separator.
 */
#include "PlotLabels.h"

#include "platform/Plural.h"
#include "platform/RegionalSettings.h"

// The exponent is widened before it is negated, because the lowest int has no positive counterpart
// in int.
QString ExponentText(int exponent) {
    return exponent < 0
               ? QStringLiteral("\u2212") + QString::number(-static_cast<long long>(exponent))
               : QString::number(exponent);
}

QString StepsWord(long long count) {
    return RussianPlural(count, QStringLiteral("шаг"), QStringLiteral("шага"),
                         QStringLiteral("шагов"));
}

TPlotLabels PlotLabels(const TPlotGeometry &plot, int firstRow, bool magnified) {
    TPlotLabels labels;
    for (const TDecadeTick &tick : plot.DecadeTicks())
        labels.exponents.append(ExponentText(tick.exponent));
    if (plot.HasFloor())
        labels.floor = QStringLiteral("0");
    // A magnified plot counts its own rows from 0, so firstRow restores the run's numbers: tick 5
    // of a part that starts at row 984 reads 989.
    for (const TStepTick &tick : plot.StepTicks())
        labels.steps.append(QString::number(firstRow + tick.step));
    if (magnified) {
        // Steps lie between rows, so 16 rows make 15 steps.
        const int steps = plot.RowCount() - 1;
        labels.caption = QStringLiteral("Последние %1 %2 крупно").arg(steps).arg(StepsWord(steps));
    }
    return labels;
}

QString PlotNumberText(std::string_view general) {
    return QString::fromStdString(::PlotNumberText(general, DecimalSeparator().toStdString()));
}
